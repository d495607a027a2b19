#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/core/Quat.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/physics/ColliderFootprint.h"
#include "platform/physics/NearBoxes.h"
#include "platform/physics/TreePlace.h"
#include "platform/scene/Component.h"
#include "platform/scene/TransformWatcher.h"

class b2Body;
class b2Fixture;

namespace gy {

class PhysicsWorld;
class Rigidbody;

// A shape in the ground-plane physics world. The world is flat: a collider is its footprint on X, Z, and
// its height (Y) is visual only. A collider moves with the nearest enabled Rigidbody on its object or a
// parent; without one it is static, and its transform, when code or a tween moves it, is followed before
// each physics step. Shape setters take effect at once, a change of the object's scale by the next step.
// Its place relative to a carrying Rigidbody is taken when it is attached (on enable).
class Collider : public Component, private TransformWatcher {
public:
    // In the object's local space.
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 center);
    // Triggers block nothing; they report OnTriggerEnter / OnTriggerExit instead.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);

    // The Rigidbody that carries this collider, or null when it is static (or disabled).
    Rigidbody* attachedRigidbody() const { return rigidbody_; }
    // The footprint's outline in world X, Z (circles as a polygon around them) into `out`; returns the
    // number of corners written, 0 when the collider is not in the world.
    static constexpr int kMaxOutlineCorners = 16;
    int GroundOutline(std::span<Vec2, kMaxOutlineCorners> out) const;

    // The footprint for the given world scale of the object.
    virtual ColliderFootprint footprint(Vec3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

protected:
    // Subclasses call this when a value their footprint depends on changes.
    void ShapeChanged();

private:
    friend class Physics;
    friend class PhysicsWorld;

    void TransformMayHaveChanged() override;

    Vec3 center_;
    bool isTrigger_ = false;
    b2Fixture* fixture_ = nullptr;
    TreePlace treePlace_;        // the fixture's in the world's query trees
    b2Body* ownBody_ = nullptr;  // a static body of its own when no Rigidbody carries it
    Rigidbody* rigidbody_ = nullptr;
    // What the fixture was built from, to see when it must be rebuilt.
    ColliderFootprint builtFootprint_;
    // The static body's pose as last written, to see when code moved the object, and the transform's change
    // stamps when the pose and the footprint were last compared, so unmoved colliders cost no world pose.
    Vec3 syncedPosition_;
    Quat syncedRotation_;
    float syncedAngle_ = 0.0f;  // the plane angle worked out from syncedRotation_
    std::uint64_t syncedPoseStamp_ = 0;
    std::uint64_t builtScaleStamp_ = 0;
    // Its body's pose when its trigger pairs were last searched, and that step; a fixture that is new or
    // rebuilt is searched in the next step whatever its pose.
    float searchedX_ = 0.0f, searchedY_ = 0.0f, searchedAngleSin_ = 0.0f, searchedAngleCos_ = 0.0f;
    std::uint64_t searchedStep_ = 0;
    NearBoxes nearBoxes_;  // what its searches keep of the boxes round it, while a body carries it
    int staticNearSlot_ = -1;  // static: which of the world's kept surroundings it last searched with
    bool searchStale_ = true;
    bool poseWritten_ = false;     // its static body was moved since the last search
    bool awaitingSearch_ = false;  // static, and listed for the next search
    std::size_t worldIndex_ = 0;
    std::size_t carriedIndex_ = 0;
    PhysicsWorld* world_ = nullptr;  // the world it is in, told when its transform may have changed
    bool changeHeard_ = false;       // and listed there for the next step
};

}  // namespace gy
