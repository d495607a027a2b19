/*
 * Owns the game objects and systems, and takes a component from attachment through Awake,
 * OnEnable, Start and the per-frame phases to OnDisable and OnDestroy. Wake and Enable bring it up
 * and queue it for RunPendingStarts, which calls Start and then puts it on the phase lists that
 * Frame runs. Destruction is split: QueueDestroy marks and unlists, and FlushDestroys runs the
 * callbacks and frees near the end of the frame. Freed entries leave null holes, so stored indices
 * stay right until Compact renumbers them.
 */
#include "platform/scene/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"

namespace gy {

namespace {
Engine* current = nullptr;
}

// The check comes before current is touched, so a failed second engine leaves the first in place.
// Clock and random state live outside the engine and are set anew here.
Engine::Engine(Options options) {
    if (current) throw std::logic_error("Only one engine may exist at a time");
    current = this;
    Time::Clock::Reset();
    Random::InitState(options.seed);
}

// Only roots are collected, because DestroyImmediately walks down from them. current is cleared
// last so that callbacks and system destructors can still use Engine::Current().
Engine::~Engine() {
    // Every object ends with its callbacks while the systems they may talk to still exist.
    std::vector<GameObject*> all;
    for (const auto& go : objects_) {
        if (go && !go->transform().parent()) all.push_back(go.get());
    }
    DestroyImmediately(all);
    objects_.clear();
    systemsBySlot_.clear();
    systems_.clear();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine exists; create a gy::Engine first");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

// The counter is shared by the whole process, so systemsBySlot_ can have gaps: an engine whose
// first system has slot 5 gets five nulls before it.
std::size_t Engine::NextSystemSlot() {
    static std::size_t next = 0;
    return next++;
}

void Engine::AddSystem(std::size_t slot, std::unique_ptr<EngineSystem> system) {
    if (systemsBySlot_.size() <= slot) systemsBySlot_.resize(slot + 1, nullptr);
    systemsBySlot_[slot] = system.get();
    int order = system->Order();
    // Inserting before the first greater order keeps equal orders in creation order: a new 10
    // joining 0, 10, 20 becomes the third.
    auto it = std::find_if(systems_.begin(), systems_.end(),
                           [order](const SystemEntry& e) { return e.system->Order() > order; });
    systems_.insert(it, SystemEntry{slot, std::move(system)});
    systemsChanged_ = true;
}

bool Engine::IsFindable(const Component& c) {
    const GameObject& go = c.gameObject();
    return go.activeInHierarchy() && !go.isDestroyPending() && !c.isDestroyPending();
}

GameObject* Engine::NewGameObject(std::string name, Scene* scene) {
    if (!scene) {
        scene = scenes_.GetActiveScene();
        if (!scene) scene = &scenes_.CreateUntitledScene();
    }
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), scene));
    GameObject* go = owned.get();
    go->engineIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    // The transform is wired by hand instead of through Attach. It is not registered, so it has no
    // entry in components_, and it counts as awoken, so Wake goes straight to Enable. It must come
    // first: CreateWith replaces components_[0].
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = go;
    transform->transform_ = transform.get();
    transform->awoken_ = true;
    transform->componentKind_ = ComponentKindOf<Transform>();
    go->transform_ = transform.get();
    go->components_.push_back(std::move(transform));
    scene->AddRoot(go);
    return go;
}

void Engine::Register(Component* component) {
    component->engineIndex_ = components_.size();
    component->sequence_ = nextSequence_++;
    components_.push_back(component);
}

// Parents are numbered before children: with nextSequence_ at 40, a root with two components takes
// 40 and 41 and its first child starts at 42. Slots in components_ stay as they were.
void Engine::Reissue(GameObject& root) {
    if (root.activeInHierarchy()) {
        Log::Error("Engine: \"{}\" is still active and keeps its identity", root.name());
        return;
    }
    static_cast<Object&>(root).Reissue();
    for (const auto& component : root.components_) {
        static_cast<Object&>(*component).Reissue();
        component->sequence_ = nextSequence_++;
    }
    for (Transform* child : root.transform().children()) Reissue(child->gameObject());
}

// Awake runs once and may disable, deactivate or destroy the component, or get it enabled through
// a nested call, so the conditions for OnEnable are read afterwards.
void Engine::Wake(Component& c) {
    if (c.deferredWake_ || c.destroyPending_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (c.enabled_ && c.gameObject_->activeInHierarchy() && !c.onEnableCalled_ && !c.destroyPending_) Enable(c);
}

// The flag is set before the callback so that a Disable from inside OnEnable is answered with
// OnDisable. startQueued_ keeps a component that is switched off and on again before its Start
// from being queued twice.
void Engine::Enable(Component& c) {
    c.onEnableCalled_ = true;
    c.OnEnable();
    if (c.started_) {
        if (c.onEnableCalled_) List(c);  // unless OnEnable turned it off again
    } else if (!c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(&c);
    }
}

// The flag is cleared before OnDisable, so a nested call does not send it twice. Switching off
// just the component leaves its routines alone; systems are told only when the object is inactive
// or the component is ending.
void Engine::Disable(Component& c) {
    Unlist(c);
    if (c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        c.OnDisable();
    }
    if (c.routineCount_ > 0 && (!c.gameObject_->activeInHierarchy() || c.destroyPending_)) {
        for (auto& entry : systems_) entry.system->OnComponentDeactivated(c);
    }
}

void Engine::List(Component& c) {
    if (c.listed_ || c.phases_ == 0 || c.destroyPending_ || c.gameObject_->destroyPending_) return;
    c.listed_ = true;
    if (HasPhase(c.phases_, FramePhase::FixedUpdate)) fixedUpdates_.Add(c);
    if (HasPhase(c.phases_, FramePhase::Update)) updates_.Add(c, c.updateResting_);
    if (HasPhase(c.phases_, FramePhase::LateUpdate)) lateUpdates_.Add(c);
}

void Engine::Unlist(Component& c) {
    if (!c.listed_) return;
    c.listed_ = false;
    if (HasPhase(c.phases_, FramePhase::FixedUpdate)) fixedUpdates_.Remove(c);
    if (HasPhase(c.phases_, FramePhase::Update)) updates_.Remove(c);
    if (HasPhase(c.phases_, FramePhase::LateUpdate)) lateUpdates_.Remove(c);
}

void Engine::EndBuildBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    WakeBatch();
}

void Engine::WakeBatch() {
    // The list is moved out because Awake may open another batch and fill batchComponents_ again.
    // All flags are cleared before the first Wake, so a callback that activates another object of
    // the batch can wake its components too.
    std::vector<Component*> batch = std::move(batchComponents_);
    batchComponents_.clear();
    for (Component* c : batch) c->deferredWake_ = false;
    for (Component* c : batch) {
        if (c->gameObject_->activeInHierarchy()) Wake(*c);
    }
}

void Engine::RunPendingStarts() {
    // Start may attach or enable components, which append to this list; the size is read each
    // round, so they start in the same pass. Null entries were destroyed while waiting.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c) continue;
        c->startQueued_ = false;
        // One disabled before its Start is queued again by its next OnEnable; a destroyed one never starts.
        if (c->started_ || !c->onEnableCalled_ || c->destroyPending_ || c->gameObject_->destroyPending_) continue;
        c->started_ = true;
        c->Start();
        if (c->onEnableCalled_) List(*c);
    }
    pendingStart_.clear();
}

const std::vector<EngineSystem*>& Engine::SnapshotSystems() {
    // A system made during a phase (first use from a callback) joins from the next phase on: the walk in
    // progress keeps its copy, the next one takes a fresh copy.
    if (systemsChanged_) {
        systemSnapshot_.clear();
        for (const SystemEntry& entry : systems_) systemSnapshot_.push_back(entry.system.get());
        systemsChanged_ = false;
    }
    return systemSnapshot_;
}

void Engine::ForEachSystem(void (EngineSystem::*phase)()) {
    for (EngineSystem* system : SnapshotSystems()) (system->*phase)();
}

void Engine::Frame(float realDelta) {
    float delta = Time::Clock::BeginFrame(realDelta);
    ForEachSystem(&EngineSystem::Input);

    accumulator_ += delta;
    const float fixed = Time::fixedDeltaTime();
    int steps = 0;
    // A hair of tolerance so that 0.02 s frames take exactly one step despite float rounding.
    while (accumulator_ >= fixed - 1e-6f && steps < kMaxFixedStepsPerFrame) {
        Time::Clock::BeginFixedStep();
        RunPendingStarts();
        fixedUpdates_.Run([](Component& c) { c.FixedUpdate(); });
        for (EngineSystem* system : SnapshotSystems()) system->FixedStep(fixed);
        Time::Clock::EndFixedStep();
        accumulator_ -= fixed;
        ++steps;
    }
    // Cutting the backlog to one step keeps a long stall from pushing later frames to the limit as
    // well: with 0.5 s accumulated and steps of 0.02, eight steps use 0.16 and the remaining 0.34
    // becomes 0.02.
    if (steps == kMaxFixedStepsPerFrame) accumulator_ = std::min(accumulator_, fixed);

    RunPendingStarts();
    ForEachSystem(&EngineSystem::BeforeUpdate);
    updates_.Run([](Component& c) { c.Update(); });
    ForEachSystem(&EngineSystem::AfterUpdate);
    lateUpdates_.Run([](Component& c) { c.LateUpdate(); });
    ForEachSystem(&EngineSystem::Render);
    ForEachSystem(&EngineSystem::EndOfFrame);

    if (!delayedDestroys_.empty()) {
        const float now = Time::time();
        for (auto& delayed : delayedDestroys_) {
            // An entry whose object has already gone is skipped here, and its empty Ref is swept
            // out below even if its time has not come.
            if (delayed.time <= now && delayed.object) {
                QueueDestroy(delayed.object.get());
                delayed.object.Reset();
            }
        }
        std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });
    }
    // The first flush ends this frame's objects before scenes_.Process runs; the second ends
    // whatever that queued.
    FlushDestroys();
    scenes_.Process();
    FlushDestroys();
    Compact();
    frameEnded.Raise();
}

void Engine::Advance(float seconds, float frameDelta) {
    // Count frames rather than summing floats, so 1 s at 1/60 is exactly 60 frames.
    const int frames = static_cast<int>(std::lround(seconds / frameDelta));
    for (int i = 0; i < frames; ++i) Frame(frameDelta);
}

void Engine::QueueDestroy(GameObject* object) {
    if (object->destroyPending_) return;
    // Mark the whole subtree now, so lookups stop finding it and its phases stop within this frame.
    walkStack_.clear();
    walkStack_.push_back(object);
    while (!walkStack_.empty()) {
        GameObject* go = walkStack_.back();
        walkStack_.pop_back();
        go->destroyPending_ = true;
        for (const auto& c : go->components_) Unlist(*c);
        for (Transform* child : go->transform().children()) walkStack_.push_back(&child->gameObject());
    }
    // Only the top object is queued, since DestroyImmediately reaches the rest. The Ref lets the
    // flush skip an object that was freed in the meantime.
    destroyQueue_.emplace_back(object);
}

void Engine::QueueDestroy(Component* component) {
    if (component->destroyPending_) return;
    component->destroyPending_ = true;
    Unlist(*component);
    componentDestroyQueue_.emplace_back(component);
}

void Engine::FlushDestroys() {
    // Callbacks may queue more; swapping keeps every buffer's capacity for the next frame.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        flushingComponents_.swap(componentDestroyQueue_);
        for (auto& c : flushingComponents_) {
            if (c) DestroyComponentNow(*c);
        }
        flushingComponents_.clear();
        flushingObjects_.swap(destroyQueue_);
        doomedRoots_.clear();
        for (auto& ref : flushingObjects_) {
            GameObject* go = ref.get();
            if (!go) continue;
            // Destroying a child and then its parent queues both. The child must not become a root
            // of its own, or it would be freed twice.
            Transform* parent = go->transform().parent();
            // Ones below another doomed object go with it.
            if (parent && parent->gameObject().destroyPending_) continue;
            doomedRoots_.push_back(go);
        }
        flushingObjects_.clear();
        DestroyImmediately(doomedRoots_);
    }
}

// The pending flag makes Disable report running routines even while the object is active. Slots
// are nulled, not erased, to keep the other components' engineIndex_ right; the final erase frees
// the component.
void Engine::DestroyComponentNow(Component& c) {
    c.destroyPending_ = true;
    Disable(c);
    if (c.awoken_) c.OnDestroy();
    std::replace(pendingStart_.begin(), pendingStart_.end(), &c, static_cast<Component*>(nullptr));
    components_[c.engineIndex_] = nullptr;
    ++componentHoles_;
    auto& owned = c.gameObject_->components_;
    auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != owned.end()) owned.erase(it);
}

// Works in three passes: callbacks for all the trees, unhooking the roots, then freeing. A
// callback can therefore still reach any object ending in the same call.
void Engine::DestroyImmediately(const std::vector<GameObject*>& objects) {
    // doomed_ is used as a stack: a callback that destroys a scene (a nested call) works above our part.
    const std::size_t first = doomed_.size();
    for (GameObject* root : objects) {
        walkStack_.clear();
        walkStack_.push_back(root);
        while (!walkStack_.empty()) {
            GameObject* go = walkStack_.back();
            walkStack_.pop_back();
            go->destroyPending_ = true;
            doomed_.push_back(go);
            // Pushed in reverse so that they pop in order: children A and B go on as B, A, and A's
            // subtree is handled first.
            const auto& children = go->transform().children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) walkStack_.push_back(&(*it)->gameObject());
        }
    }
    // A nested call starts at this end and shrinks back to it, but may reallocate doomed_, hence
    // the indices.
    const std::size_t last = doomed_.size();
    for (std::size_t d = first; d < last; ++d) {
        GameObject* go = doomed_[d];
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            c.destroyPending_ = true;
            Disable(c);
        }
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (c.awoken_ && &c != go->transform_) c.OnDestroy();
        }
    }
    for (GameObject* root : objects) {
        root->transform().OnPlacementChanged();
        if (Transform* parent = root->transform().parent()) {
            parent->RemoveChild(&root->transform());
        } else {
            root->scene().RemoveRoot(root);
        }
    }
    for (std::size_t d = first; d < last; ++d) {
        GameObject* go = doomed_[d];
        for (const auto& c : go->components_) {
            // The transform waits for its start like any component, though the engine does not list it.
            if (c->startQueued_) {
                std::replace(pendingStart_.begin(), pendingStart_.end(), c.get(), static_cast<Component*>(nullptr));
            }
            // The transform was never registered, so its engineIndex_ names no slot of its own to
            // clear.
            if (c.get() == go->transform_) continue;
            components_[c->engineIndex_] = nullptr;
            ++componentHoles_;
        }
        objects_[go->engineIndex_].reset();
        ++objectHoles_;
    }
    doomed_.resize(first);
}

void Engine::Compact() {
    // Closing holes walks the whole list, so it waits until they are half of it: the cost per destroyed
    // thing stays constant however many objects exist.
    if (componentHoles_ * 2 > components_.size()) {
        // Reached with 51 holes among 100 entries, but not with 50. Erasing keeps the order of the
        // rest, which searches by type depend on.
        std::erase(components_, nullptr);
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->engineIndex_ = i;
        componentHoles_ = 0;
    }
    if (objectHoles_ * 2 > objects_.size()) {
        std::erase_if(objects_, [](const auto& go) { return go == nullptr; });
        for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->engineIndex_ = i;
        objectHoles_ = 0;
    }
}

}  // namespace gy
