/*
 * Checks in what order the engine calls component hooks and system phases, by logging each call as
 * a line of text and comparing whole lists. Recorder components and JournalSystem write to one
 * shared journal, and Take() empties it, so an expectation covers just what happened since the
 * previous Take(). Tests step the engine by hand with Frame(seconds): 0.001 is too short for a
 * fixed step, while 0.02 gives exactly one. Changes made in the middle of a frame are injected
 * through a Recorder's onUpdate and onDestroy callbacks. ChangeDuringUpdateTest builds on this
 * with three components that have already started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/EngineSystem.h"
#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

// Global because both the recorders and the systems write here. It outlives a single test, so the
// fixture has to clear it.
std::vector<std::string> journal;

// Writes every lifecycle call as "<object>.<hook>".
class Recorder : public Component {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        // The line is written before the callback runs, so whatever the callback causes shows up
        // after this hook's own entry, as in "s.Update" followed by "n.Awake".
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy();
    }
    // Both callbacks are optional and stay set until cleared. One that should act once must reset
    // itself, or it runs again in the next frame.
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

private:
    // The name is read at the time of the call, so the game object must still be reachable from
    // inside OnDestroy.
    void Note(const char* hook) { journal.push_back(gameObject().name() + "." + hook); }
};

// Writes its phases as "sys<N>.<phase>"; the first one brings the second into being from its AfterUpdate.
template <int N>
class JournalSystem : public EngineSystem {
public:
    void Input() override { Note("Input"); }
    void AfterUpdate() override {
        Note("AfterUpdate");
        // Runs on each AfterUpdate of the first system, not just once. The second frame of the
        // system test still shows one "sys2" line per phase, so asking again yields the system
        // that already exists.
        if constexpr (N == 1) Engine::Current().System<JournalSystem<2>>();
    }
    void Render() override { Note("Render"); }
    void EndOfFrame() override { Note("EndOfFrame"); }

private:
    static void Note(const char* phase) { journal.push_back("sys" + std::to_string(N) + "." + phase); }
};

class LifecycleTest : public test::EngineTest {
protected:
    LifecycleTest() { journal.clear(); }
    // Returns the lines gathered so far and leaves the journal empty in one step. Calling it
    // without using the result throws away setup noise such as Awake and OnEnable.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(LifecycleTest, FirstFrameRunsAwakeEnableStartThenTheUpdates) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    engine().Frame(0.02f);
    // Start waits for the first frame, unlike Awake and OnEnable, which ran inside AddComponent.
    // It comes ahead of the fixed step, so FixedUpdate can rely on it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    Destroy(a);
    EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
    engine().Frame(0.001f);  // too short for a fixed step
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"})) << "no updates once destroyed";
}

TEST_F(LifecycleTest, ActivationPropagatesThroughTheHierarchy) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    // Must come before the components are added: on an active object AddComponent would wake them
    // at once.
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
    // Writes nothing, because the child's recorder was already disabled through its parent. What
    // changes is the child's own flag, which then keeps it out when the parent returns.
    child->SetActive(false);
    parent->SetActive(true);
    // There is no second "p.Awake": waking happens once in a component's life, enabling each time
    // it comes back.
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.OnEnable"})) << "an inactive child stays asleep";
    engine().Frame(0.001f);
    // The component was enabled twice before any frame ran, yet it starts once.
    EXPECT_EQ(Take(), (std::vector<std::string>{"p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    GameObject* spawner = GameObject::Create("s");
    auto* recorder = spawner->AddComponent<Recorder>();
    recorder->onUpdate = [&] {
        // Clearing the callback first limits it to one spawn. After this line the lambda uses none
        // of its captures, which matters because the assignment discards them.
        recorder->onUpdate = nullptr;
        GameObject::Create("n")->AddComponent<Recorder>();
    };
    engine().Frame(0.001f);
    // The new object wakes and is enabled in the middle of the spawner's Update, but gets neither
    // Start nor LateUpdate in this frame. A component never sees a frame hook before its Start.
    EXPECT_EQ(Take(), (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "s.Update", "n.Awake",
                                                "n.OnEnable", "s.LateUpdate"}));
    engine().Frame(0.001f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"n.Start", "s.Update", "n.Update", "s.LateUpdate", "n.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBeforeStartStartsWhenEnabledAgain) {
    auto* r = GameObject::Create("d")->AddComponent<Recorder>();
    r->SetEnabled(false);
    engine().Frame(0.001f);
    // The pending start is held back while the component is disabled, so OnDisable can come
    // without any Start before it.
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
    // Closing the batch wakes the parent before its child, and each object gets Awake and OnEnable
    // together rather than all the Awakes first.
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable", "k.Awake", "k.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyedObjectsReadAsEmptyRefsAfterTheFrameAndTakeTheirChildren) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    auto* component = child->AddComponent<Recorder>();
    Ref<GameObject> parentRef(parent);
    Ref<Recorder> componentRef(component);
    // Drops "c.Awake" and "c.OnEnable", so the last check sees only what the destruction causes.
    Take();
    // Only the parent is named here. The child and its recorder go with it, which is why the lines
    // checked below carry the child's name.
    Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    EXPECT_EQ(engine().FindFirstObjectOfType<Recorder>(), nullptr) << "but no longer found";
    engine().Frame(0.001f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"})) << "a destroyed one never starts";
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("g");
    auto* r = go->AddComponent<Recorder>();
    Take();
    // Passing a component rather than its game object removes just that component, and like an
    // object it goes at the end of the frame.
    Destroy(r);
    engine().Frame(0.001f);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Take(), (std::vector<std::string>{"g.OnDisable", "g.OnDestroy"}));
}

// Three started recorders a, b, c (in that order); `act` runs from a's or c's Update in the next frame.
class ChangeDuringUpdateTest : public LifecycleTest {
protected:
    ChangeDuringUpdateTest() {
        for (const char* name : {"a", "b", "c"}) recorders.push_back(GameObject::Create(name)->AddComponent<Recorder>());
        // One frame gets the three Starts out of the way. Without it they would turn up in the
        // first list each test compares.
        engine().Frame(0.001f);
        Take();
    }
    // Runs `act` once, from inside the Update of `from`, and returns all the lines of that frame.
    // `from` must be enabled and not resting, or the callback stays set and fires in some later
    // frame.
    std::vector<std::string> FrameWith(Recorder* from, const std::function<void()>& act) {
        from->onUpdate = [from, act] {
            const std::function<void()> once = act;  // clearing onUpdate ends this lambda's captures
            from->onUpdate = nullptr;
            once();
        };
        engine().Frame(0.001f);
        return Take();
    }
    std::vector<Recorder*> recorders;
};

TEST_F(ChangeDuringUpdateTest, OneDisabledOrDestroyedBeforeItsTurnNeverRunsAgain) {
    Recorder* b = recorders[1];
    // Disabling takes effect on the spot, so "b.OnDisable" sits right after "a.Update".
    // Destroying, checked next, also silences b at once but leaves its OnDisable and OnDestroy to
    // the end of the frame.
    EXPECT_EQ(FrameWith(recorders[0], [b] { b->SetEnabled(false); }),
              (std::vector<std::string>{"a.Update", "b.OnDisable", "c.Update", "a.LateUpdate", "c.LateUpdate"}));
    b->SetEnabled(true);
    Take();
    EXPECT_EQ(FrameWith(recorders[0], [b] { Destroy(&b->gameObject()); }),
              (std::vector<std::string>{"a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate", "b.OnDisable",
                                        "b.OnDestroy"}));
    engine().Frame(0.02f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.FixedUpdate", "c.FixedUpdate", "a.Update", "c.Update",
                                                "a.LateUpdate", "c.LateUpdate"}));
}

TEST_F(ChangeDuringUpdateTest, OneDisabledAfterItsTurnMissesTheRestOfTheFrame) {
    Recorder* a = recorders[0];
    // The recorder of a has already updated when c destroys it. It loses its LateUpdate straight
    // away, though it is told of its end only after the others have finished theirs.
    EXPECT_EQ(FrameWith(recorders[2], [a] { Destroy(a); }),
              (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "b.LateUpdate", "c.LateUpdate",
                                        "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(ChangeDuringUpdateTest, OneEnabledDuringUpdateRunsFromTheNextFrameInItsOldPlace) {
    Recorder* a = recorders[0];
    Recorder* c = recorders[2];
    a->SetEnabled(false);
    c->SetEnabled(false);
    // Removes the two OnDisable lines. From here b is the only one still enabled, so it has to be
    // the one that runs the callback.
    Take();
    // c comes later in the order and a earlier: neither updates in this frame, whichever way round.
    EXPECT_EQ(FrameWith(recorders[1], [a, c] {
                  // Enabled in reverse order on purpose. The OnEnable lines follow this order,
                  // while the LateUpdate lines of the same frame are already back in creation
                  // order.
                  c->SetEnabled(true);
                  a->SetEnabled(true);
              }),
              (std::vector<std::string>{"b.Update", "c.OnEnable", "a.OnEnable", "a.LateUpdate", "b.LateUpdate",
                                        "c.LateUpdate"}));
    engine().Frame(0.001f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                                                "c.LateUpdate"}))
        << "back in the order they were made, not the order they came back";
}

TEST_F(ChangeDuringUpdateTest, EnabledAndDisabledAgainWithinOneUpdateStaysOut) {
    Recorder* c = recorders[2];
    c->SetEnabled(false);
    Take();
    // The returned lines are not compared. What matters is the next frame, where c would show up
    // if its short spell of being enabled had left it queued to join.
    FrameWith(recorders[0], [c] {
        c->SetEnabled(true);
        c->SetEnabled(false);
    });
    engine().Frame(0.001f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(ChangeDuringUpdateTest, ARestingOneWokenDuringUpdateRunsInThatPassOnlyIfItsTurnIsStillToCome) {
    Recorder* a = recorders[0];
    Recorder* b = recorders[1];
    Recorder* c = recorders[2];
    // Resting skips Update only. The component stays enabled, so no OnDisable is written and
    // LateUpdate goes on.
    a->SetUpdateResting(true);
    c->SetUpdateResting(true);
    engine().Frame(0.001f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"b.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}))
        << "resting leaves the other hooks alone";
    // Waking differs from enabling here. c lies after b in the order, so it still updates in this
    // pass; a's place has gone by, so it waits for the next frame. A component that was enabled
    // instead would wait in both places.
    EXPECT_EQ(FrameWith(b, [a, c] {
                  c->SetUpdateResting(false);
                  a->SetUpdateResting(false);
              }),
              (std::vector<std::string>{"b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
    engine().Frame(0.001f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                                                "c.LateUpdate"}));

    // It rests through being switched off and on, and in its own place when woken.
    b->SetUpdateResting(true);
    // Switching off and on must not end the rest: in the frame below b gets its LateUpdate but no
    // Update.
    b->SetEnabled(false);
    b->SetEnabled(true);
    Take();
    engine().Frame(0.001f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                                                "c.LateUpdate"}));
    b->SetUpdateResting(false);
    engine().Frame(0.001f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                                                "c.LateUpdate"}));
}

TEST_F(ChangeDuringUpdateTest, RestingAndWakingWithinOnePassKeepsEachOneToItsTurn) {
    Recorder* a = recorders[0];
    Recorder* b = recorders[1];
    Recorder* c = recorders[2];
    const std::vector<std::string> all{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"};
    // `before` runs outside any frame and may be empty, `act` runs from the Update of `from`, and
    // `frame` lists the lines expected from that frame.
    struct Case {
        const char* what;
        std::function<void()> before;
        Recorder* from;
        std::function<void()> act;
        std::vector<std::string> frame;
    };
    const std::vector<Case> cases{
        {"one still to come, rested and woken, runs at its turn", nullptr, a,
         [c] {
             c->SetUpdateResting(true);
             c->SetUpdateResting(false);
         },
         all},
        {"one already run, rested and woken, does not run twice", nullptr, c,
         [a] {
             a->SetUpdateResting(true);
             a->SetUpdateResting(false);
         },
         all},
        {"one resting itself has had its turn", nullptr, b, [b] { b->SetUpdateResting(true); }, all},
        {"one woken ahead of the pass runs in it", [b] { b->SetUpdateResting(true); }, a,
         [b] { b->SetUpdateResting(false); }, all},
        {"one enabled resting and woken in the pass joins the next",
         [c] {
             // c is both disabled and resting before the frame. Enabling it in the pass makes it
             // wait for the next one, and waking it afterwards must not let it in early, even
             // though its turn is still to come. It does get this frame's LateUpdate.
             c->SetEnabled(false);
             c->SetUpdateResting(true);
         },
         a,
         [c] {
             c->SetEnabled(true);
             c->SetUpdateResting(false);
         },
         {"a.Update", "c.OnEnable", "b.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}},
    };
    for (const Case& test : cases) {
        if (test.before) test.before();
        Take();
        EXPECT_EQ(FrameWith(test.from, test.act), test.frame) << test.what;
        // The case where b rests itself ends with b still resting. Waking all three lets each case
        // finish with the same full frame and hand a clean state to the next.
        for (Recorder* r : recorders) r->SetUpdateResting(false);
        engine().Frame(0.001f);
        EXPECT_EQ(Take(), all) << "the frame after: " << test.what;
    }
}

// Only the hooks a type overrides are visited, including ones it inherits from a base of its own.
struct OnlyLate : Component {
    void LateUpdate() override {}
};
struct InheritsLate : OnlyLate {};
// The empty hooks of the base class do not count, so a component that overrides none of them has
// no phases at all.
static_assert(FramePhasesOf<Component>() == 0);
static_assert(FramePhasesOf<Transform>() == 0);
static_assert(FramePhasesOf<InheritsLate>() == static_cast<FramePhases>(FramePhase::LateUpdate));
// Seven is three set bits, one for each of FixedUpdate, Update and LateUpdate. The other hooks
// Recorder overrides, such as Awake and OnDestroy, add nothing.
static_assert(FramePhasesOf<Recorder>() == 7);

TEST_F(LifecycleTest, DestroysQueuedByOnDestroyEndInTheSameFrame) {
    GameObject* keeper = GameObject::Create("3");
    // Twice: the second time the end-of-frame queues hold their capacity from the first.
    for (int round = 0; round < 2; ++round) {
        auto* first = GameObject::Create("1")->AddComponent<Recorder>();
        auto* second = GameObject::Create("2")->AddComponent<Recorder>();
        auto* third = keeper->AddComponent<Recorder>();
        // Each OnDestroy queues the next victim while the end of the frame is already being worked
        // through: 1 ends 2, and 2 ends 3. The queue therefore grows while it is drained, and must
        // be drained until nothing is left.
        first->onDestroy = [second] { Destroy(&second->gameObject()); };
        // Destroys the component alone, so the keeper object survives to receive a new one in the
        // second round.
        second->onDestroy = [third] { Destroy(third); };
        engine().Frame(0.001f);
        Take();
        Destroy(&first->gameObject());
        engine().Frame(0.001f);
        // 1 was destroyed before the frame and does not update. 2 and 3 are not yet marked at that
        // point, so they run the whole frame and end after it, one after the other.
        EXPECT_EQ(Take(), (std::vector<std::string>{"2.Update", "3.Update", "2.LateUpdate", "3.LateUpdate",
                                                    "1.OnDisable", "1.OnDestroy", "2.OnDisable", "2.OnDestroy",
                                                    "3.OnDisable", "3.OnDestroy"}));
        EXPECT_EQ(keeper->GetComponent<Recorder>(), nullptr);
    }
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    Ref<GameObject> go(GameObject::Create("late"));
    // The delay counts game time from this call: at 0.45 s the object is still there, and at 0.55
    // s the 0.5 s have passed.
    Destroy(go.get(), 0.5f);
    Advance(0.45f);
    EXPECT_TRUE(go);
    Advance(0.1f);
    EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, SystemMadeDuringAPhaseJoinsFromTheNextPhase) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    r->onUpdate = [] { Engine::Current().System<JournalSystem<1>>(); };
    Take();
    engine().Frame(0.001f);
    // The first system is made during Update and joins at AfterUpdate. The second is made inside
    // that AfterUpdate, misses the phase under way and begins with Render. From the next frame on,
    // both run every phase in the order they were made.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "a.Update", "sys1.AfterUpdate", "a.LateUpdate",
                                                "sys1.Render", "sys2.Render", "sys1.EndOfFrame",
                                                "sys2.EndOfFrame"}));
    engine().Frame(0.001f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"sys1.Input", "sys2.Input", "a.Update", "sys1.AfterUpdate",
                                                "sys2.AfterUpdate", "a.LateUpdate", "sys1.Render",
                                                "sys2.Render", "sys1.EndOfFrame", "sys2.EndOfFrame"}));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
    auto* r = GameObject::Create("f")->AddComponent<Recorder>();
    (void)r;
    Take();
    Advance(1.0f);  // 60 frames of 1/60 s
    int fixed = 0;
    // Reads the journal directly instead of through Take(). The comparison adds 1 for each
    // matching line and 0 for the rest.
    for (const std::string& line : journal) fixed += line == "f.FixedUpdate";
    // Fifty steps in one second means a step of 0.02 s. With 60 frames, some frames must therefore
    // have no fixed step.
    EXPECT_EQ(fixed, 50);
}

}  // namespace
}  // namespace gy
