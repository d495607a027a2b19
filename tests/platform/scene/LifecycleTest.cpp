#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

std::vector<std::string> journal;

// Writes every lifecycle call as "<object>.<hook>".
class Recorder : public Component {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    std::function<void()> onUpdate;

private:
    void Note(const char* hook) { journal.push_back(gameObject().name() + "." + hook); }
};

class LifecycleTest : public test::EngineTest {
protected:
    LifecycleTest() { journal.clear(); }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(LifecycleTest, FirstFrameRunsAwakeEnableStartThenTheUpdates) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    engine().Frame(0.02f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    Destroy(a);
    EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
    engine().Frame(0.001f);  // too short for a fixed step
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ActivationPropagatesThroughTheHierarchy) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    parent->SetActive(false);
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    EXPECT_TRUE(Take().empty()) << "nothing wakes under an inactive parent";
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.OnEnable"})) << "an inactive child stays asleep";
    engine().Frame(0.001f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    GameObject* spawner = GameObject::Create("s");
    auto* recorder = spawner->AddComponent<Recorder>();
    recorder->onUpdate = [&] {
        recorder->onUpdate = nullptr;
        GameObject::Create("n")->AddComponent<Recorder>();
    };
    engine().Frame(0.001f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "s.Update", "n.Awake",
                                                "n.OnEnable", "s.LateUpdate"}));
    engine().Frame(0.001f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"n.Start", "s.Update", "n.Update", "s.LateUpdate", "n.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBeforeStartStartsWhenEnabledAgain) {
    auto* r = GameObject::Create("d")->AddComponent<Recorder>();
    r->SetEnabled(false);
    engine().Frame(0.001f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"d.Awake", "d.OnEnable", "d.OnDisable"}));
    r->SetEnabled(true);
    engine().Frame(0.001f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"d.OnEnable", "d.Start", "d.Update", "d.LateUpdate"}));
}

TEST_F(LifecycleTest, BuildBatchWakesOnlyWhenClosedSoFieldsAreSetFirst) {
    engine().BeginBuildBatch();
    GameObject* root = GameObject::Create("r");
    root->AddComponent<Recorder>();
    GameObject::Create("k", &root->transform())->AddComponent<Recorder>();
    EXPECT_TRUE(Take().empty());
    engine().EndBuildBatch();
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable", "k.Awake", "k.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyedObjectsReadAsEmptyRefsAfterTheFrameAndTakeTheirChildren) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    auto* component = child->AddComponent<Recorder>();
    Ref<GameObject> parentRef(parent);
    Ref<Recorder> componentRef(component);
    Take();
    Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    EXPECT_EQ(engine().FindFirstObjectOfType<Recorder>(), nullptr) << "but no longer found";
    engine().Frame(0.001f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.Start", "c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("g");
    auto* r = go->AddComponent<Recorder>();
    Take();
    Destroy(r);
    engine().Frame(0.001f);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Take(), (std::vector<std::string>{"g.Start", "g.Update", "g.LateUpdate", "g.OnDisable", "g.OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    Ref<GameObject> go(GameObject::Create("late"));
    Destroy(go.get(), 0.5f);
    Advance(0.45f);
    EXPECT_TRUE(go);
    Advance(0.1f);
    EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
    auto* r = GameObject::Create("f")->AddComponent<Recorder>();
    (void)r;
    Take();
    Advance(1.0f);  // 60 frames of 1/60 s
    int fixed = 0;
    for (const std::string& line : journal) fixed += line == "f.FixedUpdate";
    EXPECT_EQ(fixed, 50);
}

}  // namespace
}  // namespace gy
