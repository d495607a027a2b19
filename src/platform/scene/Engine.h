#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/scene/ComponentCast.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/PhaseList.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"

namespace gy {

class GameObject;
class Component;

// The engine's current context: objects, scenes, systems and the frame loop. Exactly one exists at a time;
// tests make one per test. One frame runs, in order:
//   1. input  2. fixed steps of 0.02 s (Start of new components, FixedUpdate, physics, triggers), at most
//   kMaxFixedStepsPerFrame  3. Start of new components, Update  4. routines  5. tweens  6. LateUpdate
//   7. render, end-of-frame work, delayed and deferred destroys, scene loads.
class Engine {
public:
    struct Options {
        std::uint64_t seed = 0;
    };
    static constexpr int kMaxFixedStepsPerFrame = 8;
    static constexpr float kDefaultFrameDelta = 1.0f / 60.0f;

    explicit Engine(Options options);
    Engine() : Engine(Options{}) {}
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    SceneManager& sceneManager() { return scenes_; }
    Templates& templates() { return templates_; }

    // Whether the frames are drawn into a window; the renderer keeps it. Headless, nobody sees anything, so
    // work that only shows motion (a wheel's roll, a bobbing pointer) can rest.
    bool drawsTheWorld() const { return drawsTheWorld_; }
    void SetDrawsTheWorld(bool draws) { drawsTheWorld_ = draws; }

    // One frame that took `realDelta` seconds of real time.
    void Frame(float realDelta = kDefaultFrameDelta);
    // Frames of `frameDelta` until `seconds` of real time have passed.
    void Advance(float seconds, float frameDelta = kDefaultFrameDelta);

    // The system of this type, made on first use. Per-frame code asks for systems, so a lookup is an index.
    template <typename S>
    S& System() {
        if (S* existing = FindSystem<S>()) return *existing;
        auto owned = std::make_unique<S>();
        S* raw = owned.get();
        AddSystem(SystemSlot<S>(), std::move(owned));
        return *raw;
    }
    template <typename S>
    S* FindSystem() const {
        const std::size_t slot = SystemSlot<S>();
        return slot < systemsBySlot_.size() ? static_cast<S*>(systemsBySlot_[slot]) : nullptr;
    }

    // The first active (not destroyed) component of type T in the loaded scenes, in creation order.
    template <typename T>
    T* FindFirstObjectOfType() const {
        for (Component* c : components_) {
            if (!c || !IsFindable(*c)) continue;
            if (auto* t = ComponentCast<T>(c)) return t;
        }
        return nullptr;
    }
    template <typename T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (Component* c : components_) {
            if (!c || (!includeInactive && !IsFindable(*c))) continue;
            if (auto* t = ComponentCast<T>(c)) out.push_back(t);
        }
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // While a batch is open (a scene or template being built), new components are not woken; closing the
    // outermost batch wakes everything made in it, parents first, as a loaded scene wakes.
    void BeginBuildBatch() { ++batchDepth_; }
    void EndBuildBatch();
    bool inBuildBatch() const { return batchDepth_ > 0; }

    // Gives an inactive tree new identities, as if it had just been made: new instance ids, the newest
    // places in the update order, and Refs taken before read empty. For handing out a used tree again
    // instead of building a new one.
    void Reissue(GameObject& root);

    Signal<> frameEnded;
    int targetFrameRate = -1;

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend void Destroy(GameObject*, float);
    friend void Destroy(Component*);

    // A number for each system type, the same in every engine of the process.
    static std::size_t NextSystemSlot();
    template <typename S>
    static std::size_t SystemSlot() {
        static const std::size_t slot = NextSystemSlot();
        return slot;
    }
    struct SystemEntry {
        std::size_t slot;
        std::unique_ptr<EngineSystem> system;
    };
    void AddSystem(std::size_t slot, std::unique_ptr<EngineSystem> system);
    static bool IsFindable(const Component& c);
    void WakeBatch();

    GameObject* NewGameObject(std::string name, Scene* scene);
    void Register(Component* component);
    // Awake if needed, then OnEnable; queues Start.
    void Wake(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    // Puts a started, enabled component of an active object on the lists of its phases, or takes it off.
    void List(Component& component);
    void Unlist(Component& component);
    void RunPendingStarts();
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void FlushDestroys();
    // Runs OnDisable / OnDestroy for these objects and everything below them, then frees them.
    void DestroyImmediately(const std::vector<GameObject*>& objects);
    void DestroyComponentNow(Component& component);
    void Compact();
    void ForEachSystem(void (EngineSystem::*phase)());
    const std::vector<EngineSystem*>& SnapshotSystems();

    SceneManager scenes_;
    Templates templates_;
    std::vector<SystemEntry> systems_;           // in phase order
    std::vector<EngineSystem*> systemsBySlot_;   // by SystemSlot, null where none
    std::vector<EngineSystem*> systemSnapshot_;  // reused so phases allocate nothing
    bool systemsChanged_ = false;                // since systemSnapshot_ was taken
    bool drawsTheWorld_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // every live component in order of attachment, with holes
    std::uint64_t nextSequence_ = 0;
    PhaseList fixedUpdates_;
    PhaseList updates_;
    PhaseList lateUpdates_;
    std::vector<Component*> pendingStart_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    // Reused by the end-of-frame destruction so that it allocates nothing in a steady frame.
    std::vector<Ref<GameObject>> flushingObjects_;
    std::vector<Ref<Component>> flushingComponents_;
    std::vector<GameObject*> doomedRoots_;
    std::vector<GameObject*> doomed_;
    std::vector<GameObject*> walkStack_;
    struct DelayedDestroy {
        float time;
        Ref<GameObject> object;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Component*> batchComponents_;
    int batchDepth_ = 0;
    float accumulator_ = 0.0f;
    // Holes left by destruction, closed once they are a good share of the list rather than every frame.
    std::size_t componentHoles_ = 0;
    std::size_t objectHoles_ = 0;
};

}  // namespace gy
