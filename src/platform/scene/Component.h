#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/scene/FramePhases.h"
#include "platform/scene/Object.h"

namespace gy {

class GameObject;
class Transform;
class Collider;
class Routine;
class Coroutine;

// A number for each component type that AddComponent makes, the same in every engine of the process; 0 for
// a component whose exact type was not known as it was made.
using ComponentKind = std::uint32_t;
ComponentKind NextComponentKind();
template <typename T>
ComponentKind ComponentKindOf() {
    static const ComponentKind kind = NextComponentKind();
    return kind;
}

// A behaviour attached to a game object. The engine calls, in this order:
//   Awake (once, when the object first is active) → OnEnable → Start (once, before the first FixedUpdate or
//   Update) → FixedUpdate / Update / LateUpdate each frame → OnDisable → OnDestroy (once, at the end of the
//   frame in which it was destroyed, if it ever woke).
// Components created during an update are woken and enabled at once and get their first Update next frame.
// Within a frame the per-frame hooks see changes at once: one disabled or destroyed during a phase is not
// called again, that phase included if its turn had not come; one enabled during a phase joins from the
// next pass of that phase. A destroyed component gets only OnDisable and OnDestroy, never a late Start.
// Only the hooks a type overrides are called (see FramePhases.h).
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return *transform_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // For a component whose Update has nothing to do until something wakes it (a stopped effect, an idle
    // machine): while it rests it keeps its place in the Update order but is not called. Whatever brings
    // its work back wakes it (false); woken during the Update pass it still runs in that pass if its turn
    // has not yet come, just as it would have had it never rested. It rests through disabling and enabling.
    void SetUpdateResting(bool resting);
    bool updateResting() const { return updateResting_; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Routines (C++20 coroutines) owned by this component; defined in platform/routine.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    // Lifecycle hooks.
    // Once, as it is attached to its object (before Awake, even on an inactive object), for bookkeeping that
    // must hold for as long as the component exists; undo it in the destructor, which runs while the object
    // and its transform still exist.
    virtual void OnAttached() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // Its object's layer changed (for those that sort objects by layer).
    virtual void OnLayerChanged() {}

    bool isDestroyPending() const { return destroyPending_; }
    ComponentKind componentKind() const { return componentKind_; }

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;
    friend class PhaseList;

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // its object's, kept here so that the most common lookup is one load
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool onEnableCalled_ = false;  // between OnEnable and OnDisable
    bool destroyPending_ = false;
    bool deferredWake_ = false;  // made inside a build batch, woken when the batch closes
    bool listed_ = false;  // in the engine's lists of the phases it has
    bool updateResting_ = false;
    FramePhases phases_ = 0;
    ComponentKind componentKind_ = 0;
    int routineCount_ = 0;
    std::size_t engineIndex_ = 0;
    std::uint64_t sequence_ = 0;  // order of attachment; the phases run oldest first
};

}  // namespace gy
