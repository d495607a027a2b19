#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/ColliderTrees.h"
#include "platform/physics/TriggerTracker.h"
#include "platform/scene/EngineSystem.h"

class b2World;
class b2Body;

namespace gy {

class Collider;
class Rigidbody;
class Transform;

// The engine's ground-plane physics on Box2D. Each fixed step: shapes and poses that code or tweens
// changed go into the world, the world steps, moving bodies are written back to their transforms, and
// trigger contacts that began or ended are delivered (on the main thread, after the step).
// Components register themselves from OnEnable / OnDisable; the queries live in Physics.
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep(float dt) override;

    // Every collider that is in the world (enabled, on an active object).
    const std::vector<Collider*>& colliders() const { return colliders_; }
    // What queries walk: the fixtures as of the last step, or of their attaching if that came later.
    const ColliderTrees& trees() const { return trees_; }
    // What an overlap query gathers into before it keeps the nearest: kept, so that queries allocate nothing
    // once the largest crowd of hits has been met.
    struct OverlapHit {
        Collider* collider;
        float squaredDistance;
    };
    std::vector<OverlapHit>& overlapHits() { return overlapHits_; }

    void Add(Collider& collider);
    // Ends the collider's trigger contacts at once, with exit callbacks to both sides.
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void ApplyKinematic(Rigidbody& body);
    // Builds the collider's shape again from its current values.
    void Rebuild(Collider& collider);
    // Files the collider under its object's new layer, for the queries that ask by layer.
    void LayerChanged(Collider& collider);
    // Told that the transform of a collider or body in the world may have moved or been scaled: it is
    // looked at before the next step.
    void Changed(Collider& collider);
    void Changed(Rigidbody& body);

private:
    // The nearest Rigidbody in the world at or above the collider's object.
    static Rigidbody* CarrierOf(const Collider& collider);
    // Lists whose items know their index, for removal by swapping with the last.
    template <typename T>
    static void AddIndexed(std::vector<T*>& list, T& item, std::size_t T::*index);
    template <typename T>
    static void RemoveIndexed(std::vector<T*>& list, T& item, std::size_t T::*index);
    // A collider or body in the world watches its transform, and is listed in `changed` when told of a change.
    template <typename T>
    void Watch(T& item);
    template <typename T>
    static void StopWatching(T& item, std::vector<T*>& changed);
    template <typename T>
    static void Hear(T& item, std::vector<T*>& changed);
    // Swaps the list of those told of a change into `taken`, in the world's order, and clears their flags.
    template <typename T>
    static std::vector<T*>& TakeChanged(std::vector<T*>& changed, std::vector<T*>& taken);
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    // Moves every collider that is `root`'s or below it onto whichever body now carries it.
    void Reattach(const Transform& root);
    // Rebuilds the shapes whose scale changed and moves the static ones whose transform moved, of those
    // whose transforms may have changed.
    void PushChangedColliders();
    // The body in the stepped world that carries the Rigidbody's solid colliders, made on the first one.
    b2Body& SolidBodyOf(Rigidbody& body);
    void PushMovedBodies();
    // Moves the bodies that carry no solid collider, as the stepped world would move them.
    void StepFreeBodies(float dt);
    void ReadBackBodies();
    // Puts the body's triggers' twin where the body now stands.
    static void PlaceTriggerBody(Rigidbody& body);
    void FindTriggerOverlaps();
    // Lists a static collider for the next trigger search, once.
    void AwaitSearch(Collider& collider);
    // Marks the collider searched now when its fixture moved or was rebuilt since its last search.
    bool MovedSinceSearched(Collider& collider) const;
    // What a static collider's searches keep of the boxes round it: one of a few the world lends in turn.
    NearBoxes& StaticNearOf(Collider& collider);
    void ReturnStaticNear(Collider& collider);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<b2World> holding_;  // never stepped: the bodies that carry triggers, switched off
    std::vector<Collider*> colliders_;
    // What the trigger search looks at: the colliders bodies carry, which may move in any step, and the
    // static ones moved or rebuilt since the last search; the other static ones cannot have moved.
    std::vector<Collider*> carried_;
    std::vector<Collider*> staticsToSearch_;
    std::vector<Rigidbody*> bodies_;
    std::vector<b2Body*> steppedBodies_;  // the moving bodies in the stepped world
    bool steppedWorldChanged_ = false;     // since its last step: a body or fixture added, moved or removed
    // Those told of a change since the last step, and the ones being looked at now.
    std::vector<Collider*> changedColliders_, pushingColliders_;
    std::vector<Rigidbody*> changedBodies_, pushingBodies_;
    ColliderTrees trees_;
    // The colliders whose trigger pairs this step searches, with their boxes as followed.
    struct Moved {
        Collider* collider;
        b2AABB box;
    };
    std::vector<Moved> movedThisStep_;
    std::vector<OverlapHit> overlapHits_;
    // A static collider moves in runs of steps (a money pile's jump), a few at a time: the surroundings its
    // searches keep are lent from here, made room for once, so that the many static colliders that never
    // move carry none and a pooled one first moved in play allocates nothing.
    static constexpr std::size_t kStaticNearSlots = 32;
    std::array<NearBoxes, kStaticNearSlots> staticNear_;
    std::array<Collider*, kStaticNearSlots> staticNearHolders_{};
    std::size_t nextStaticNear_ = 0;
    TriggerTracker triggers_;
    std::uint64_t step_ = 0;
};

}  // namespace gy
