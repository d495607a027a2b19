/*
 * Checks how scenes are loaded, replaced and unloaded, and what becomes of the objects in them.
 * The fixture registers each scene under a name with a function that creates its objects, so a
 * scene can be recognised by looking for its root object. Load and unload requests only queue
 * work, and the tests run frames before looking at the result. An unknown name is the exception,
 * as it fails at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

class Manager : public Singleton<Manager> {};

class SceneManagerTest : public test::EngineTest {
protected:
    SceneManagerTest() {
        for (const char* name : {"Menu", "Level", "Overlay"}) {
            // Gives each scene one root, for example "LevelRoot" for "Level". The lambda keeps
            // only the pointer to the name, which works because it points to a string literal.
            scenes().Register(name, [name](Scene&) { GameObject::Create(std::string(name) + "Root"); });
        }
        scenes().Register("WithManager", [](Scene&) { GameObject::Create("manager")->AddComponent<Manager>(); });
        scenes().sceneLoaded.Add([this](Scene& s, LoadSceneMode) { loaded.push_back(s.name()); });
    }
    SceneManager& scenes() { return engine().sceneManager(); }
    std::vector<std::string> loaded;
};

// Shown during an update (as a pooled object is), so its components, the transform among them, still wait
// for their start when the scene goes at the end of that frame.
class SpawnsThenLeaves : public Component {
public:
    void Update() override {
        GameObject* late = GameObject::Create("late", &gameObject().transform());
        late->SetActive(false);
        late->SetActive(true);
        Engine::Current().sceneManager().LoadScene("Level");
    }
};

TEST_F(SceneManagerTest, ObjectsMadeInTheFrameTheirSceneUnloadsAreNeverStarted) {
    scenes().Register("Spawning", [](Scene&) { GameObject::Create("spawner")->AddComponent<SpawnsThenLeaves>(); });
    scenes().LoadScene("Spawning");
    Frames(2);  // loads, then updates: the spawn and the single load share the frame
    Frames(2);  // the start queue must not reach the unloaded objects (a sanitizer build sees any touch)
    EXPECT_EQ(GameObject::Find("late"), nullptr);
    EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);
}

TEST_F(SceneManagerTest, HeldLoadWaitsAtNinetyPercentUntilAllowed) {
    auto op = scenes().LoadSceneAsync("Level");
    // Must be set before the first frame, or the load could finish before it is held.
    op->allowSceneActivation = false;
    Frames(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    // While held, the scene's function has not been run, so none of its objects exist yet.
    EXPECT_EQ(GameObject::Find("LevelRoot"), nullptr);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Level"}));
}

TEST_F(SceneManagerTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    scenes().LoadScene("Menu");
    Frames(1);
    GameObject* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> menuRoot(GameObject::Find("MenuRoot"));
    scenes().LoadScene("Overlay", LoadSceneMode::Additive);
    Frames(1);
    // The count is Menu and Overlay. The persistent object adds no scene of its own to it.
    EXPECT_EQ(scenes().sceneCount(), 2);
    EXPECT_EQ(scenes().GetActiveScene()->name(), "Menu") << "an additive load leaves the active scene";

    scenes().LoadScene("Level");
    Frames(1);
    EXPECT_FALSE(menuRoot);
    EXPECT_EQ(GameObject::Find("OverlayRoot"), nullptr);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(scenes().sceneCount(), 1);
    EXPECT_EQ(scenes().GetActiveScene()->name(), "Level");
}

TEST_F(SceneManagerTest, UnknownSceneFailsClearlyAndIsDone) {
    LogCapture capture;
    auto op = scenes().LoadSceneAsync("Nowhere");
    // Done without a single frame having run. Done does not mean loaded, so a caller has to look
    // at succeeded() as well.
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->succeeded());
    EXPECT_TRUE(capture.Contains("\"Nowhere\""));
}

TEST_F(SceneManagerTest, SingletonIsCachedAndFoundAfreshAfterItsSceneIsGone) {
    EXPECT_EQ(Manager::Instance(), nullptr) << "nothing loaded yet";
    scenes().LoadScene("WithManager");
    Frames(1);
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    // The id is kept because `first` must not be followed once its scene is gone. Comparing
    // addresses would prove little, as a new object may be given the old one's memory.
    const int firstId = first->GetInstanceID();
    EXPECT_EQ(Manager::Instance(), first);

    GameObject::Create("duplicate")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), first) << "a duplicate neither wins nor is removed";

    // Loading the same scene again replaces it, so the cached instance has to be dropped and
    // looked up anew.
    scenes().LoadScene("WithManager");
    Frames(1);
    Manager* second = Manager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetInstanceID(), firstId);
}

TEST_F(SceneManagerTest, UnloadRemovesOnlyThatScene) {
    scenes().LoadScene("Menu");
    Frames(1);
    scenes().LoadScene("Overlay", LoadSceneMode::Additive);
    Frames(1);
    // The additive scene goes while Menu, the active one, stays. The operation is complete after
    // the next frame.
    auto op = scenes().UnloadSceneAsync("Overlay");
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(GameObject::Find("OverlayRoot"), nullptr);
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
}

}  // namespace
}  // namespace gy
