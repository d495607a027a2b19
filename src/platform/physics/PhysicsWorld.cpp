#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/physics/Collider.h"
#include "platform/physics/PlaneMapping.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeOverlap.h"
#include "platform/scene/ComponentCast.h"
#include "platform/scene/GameObject.h"

namespace gy {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool SameBits(b2Vec2 a, b2Vec2 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }
bool SameBits(Vec3 a, Vec3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }

// The plane angle of `rotation`: the one written last, when the rotation is still the one it was worked out
// from to the bit, since most moves by code leave the rotation as it was.
float PlaneAngleOf(const Quat& rotation, const Quat& written, float writtenAngle) {
    const bool same = SameBits(rotation.x, written.x) && SameBits(rotation.y, written.y) &&
                      SameBits(rotation.z, written.z) && SameBits(rotation.w, written.w);
    return same ? writtenAngle : plane::ToPlaneAngle(rotation);
}

Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// Finds the trigger pairs of one collider that moved: a pair can only begin or end when one of its sides
// moved, so the colliders that stood still keep their pairs of the last step unsearched. A pair needs a
// trigger on at least one side and a body on at least one side (two static colliders never pair), so a moved
// collider searches only the kinds it can pair with. Two colliders of one body never trigger each other. A
// pair of two moving colliders is found from both sides; the tracker keeps it once.
class TriggerQuery {
public:
    TriggerQuery(Collider& moved, b2Fixture& fixture, TriggerTracker& tracker)
        : moved_(moved), fixture_(fixture), tracker_(tracker) {}

    // The kinds of fixture a moved one of `kind` can pair with.
    static unsigned PartnersOf(ColliderTrees::Kind kind) {
        switch (kind) {
            case ColliderTrees::kStaticSolid:
                return ColliderTrees::kCarriedTrigger;
            case ColliderTrees::kStaticTrigger:
                return ColliderTrees::kCarried;
            case ColliderTrees::kCarriedSolid:
                return ColliderTrees::kTriggers;
            case ColliderTrees::kCarriedTrigger:
                return ColliderTrees::kSolids | ColliderTrees::kTriggers;
        }
        return 0;
    }

    bool operator()(b2Fixture& candidate) {
        b2Body& body = *fixture_.GetBody();
        b2Body& otherBody = *candidate.GetBody();
        // Colliders of one Rigidbody share its body, or its triggers' twin of it, both of which know the
        // Rigidbody; static colliders each have a static body of their own, which knows none.
        const std::uintptr_t carrier = body.GetUserData().pointer;
        if (&otherBody == &body || (carrier != 0 && carrier == otherBody.GetUserData().pointer)) return true;
        if (ShapesOverlap(*fixture_.GetShape(), body.GetTransform(), *candidate.GetShape(),
                          otherBody.GetTransform())) {
            Collider& other = *ColliderOf(&candidate);
            // Told as from the side with the body, whichever side searched.
            Collider& bodied = moved_.attachedRigidbody() ? moved_ : other;
            Collider& partner = &bodied == &moved_ ? other : moved_;
            if (partner.isTrigger()) tracker_.Found(partner, bodied);
            if (bodied.isTrigger()) tracker_.Found(bodied, partner);
        }
        return true;
    }

private:
    Collider& moved_;
    b2Fixture& fixture_;
    TriggerTracker& tracker_;
};

}  // namespace

Rigidbody* PhysicsWorld::CarrierOf(const Collider& collider) {
    for (Transform* t = &collider.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* body = ComponentCast<Rigidbody>(component.get());
            if (body && body->triggerBody_) return body;
        }
    }
    return nullptr;
}

template <typename T>
void PhysicsWorld::AddIndexed(std::vector<T*>& list, T& item, std::size_t T::*index) {
    item.*index = list.size();
    list.push_back(&item);
}

template <typename T>
void PhysicsWorld::RemoveIndexed(std::vector<T*>& list, T& item, std::size_t T::*index) {
    T* last = list.back();
    list[item.*index] = last;
    last->*index = item.*index;
    list.pop_back();
}

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))),
      holding_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    // Bodies here move by velocity alone and nothing ever applies a force, so the world need not walk every
    // body after each step to clear forces that are always zero.
    world_->SetAutoClearForces(false);
    for (NearBoxes& near : staticNear_) near.MakeRoom();
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    AddIndexed(colliders_, collider, &Collider::worldIndex_);
    Watch(collider);
    Attach(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    Detach(collider);
    StopWatching(collider, changedColliders_);
    RemoveIndexed(colliders_, collider, &Collider::worldIndex_);
    triggers_.EndContactsOf(collider);
}

void PhysicsWorld::Changed(Collider& collider) { Hear(collider, changedColliders_); }

void PhysicsWorld::Changed(Rigidbody& body) { Hear(body, changedBodies_); }

template <typename T>
void PhysicsWorld::Watch(T& item) {
    item.world_ = this;
    item.transform().AddWatcher(item);
}

template <typename T>
void PhysicsWorld::StopWatching(T& item, std::vector<T*>& changed) {
    item.transform().RemoveWatcher(item);
    if (item.changeHeard_) {
        std::erase(changed, &item);
        item.changeHeard_ = false;
    }
    item.world_ = nullptr;
}

template <typename T>
void PhysicsWorld::Hear(T& item, std::vector<T*>& changed) {
    if (item.changeHeard_) return;
    item.changeHeard_ = true;
    changed.push_back(&item);
}

void PhysicsWorld::Add(Rigidbody& body) {
    const Transform& transform = body.transform();
    b2BodyDef def;
    def.type = b2_kinematicBody;
    def.position = plane::ToPlane(transform.position());
    def.angle = plane::ToPlaneAngle(transform.rotation());
    def.fixedRotation = true;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    def.enabled = false;
    body.syncedAngle_ = def.angle;
    body.triggerBody_ = holding_->CreateBody(&def);
    body.free_.dynamic = !body.kinematic_;
    body.free_.Wake();
    body.syncedPosition_ = transform.position();
    body.syncedRotation_ = transform.rotation();
    AddIndexed(bodies_, body, &Rigidbody::worldIndex_);
    Watch(body);
    Reattach(transform);
}

b2Body& PhysicsWorld::SolidBodyOf(Rigidbody& body) {
    if (body.body_) return *body.body_;
    // Its first solid collider: from now on walls push it, so it steps with the world from where it stands.
    b2BodyDef def;
    def.type = body.kinematic_ ? b2_kinematicBody : b2_dynamicBody;
    def.position = body.triggerBody_->GetPosition();
    def.angle = body.triggerBody_->GetAngle();
    def.linearVelocity = body.free_.velocity;
    def.awake = body.free_.awake;
    def.fixedRotation = true;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    body.body_ = world_->CreateBody(&def);
    steppedBodies_.push_back(body.body_);
    steppedWorldChanged_ = true;
    return *body.body_;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body.body_) body.free_.velocity = body.body_->GetLinearVelocity();
    for (Collider* collider : colliders_) {
        if (collider->rigidbody_ == &body) Detach(*collider);
    }
    if (body.body_) {
        std::erase(steppedBodies_, body.body_);
        world_->DestroyBody(body.body_);
        steppedWorldChanged_ = true;
    }
    holding_->DestroyBody(body.triggerBody_);
    body.body_ = body.triggerBody_ = nullptr;
    StopWatching(body, changedBodies_);
    RemoveIndexed(bodies_, body, &Rigidbody::worldIndex_);
    // Its colliders stay in the world: static now, or carried by a body further up.
    for (Collider* collider : colliders_) {
        if (!collider->fixture_) Attach(*collider);
    }
}

void PhysicsWorld::ApplyKinematic(Rigidbody& body) {
    if (body.body_) {
        body.body_->SetType(body.kinematic_ ? b2_kinematicBody : b2_dynamicBody);
        steppedWorldChanged_ = true;
    } else if (body.triggerBody_) {
        body.free_.dynamic = !body.kinematic_;
        body.free_.Wake();  // as a change of type wakes a body in the world
    }
}

void PhysicsWorld::Rebuild(Collider& collider) {
    Detach(collider);
    Attach(collider);
}

void PhysicsWorld::LayerChanged(Collider& collider) {
    trees_.Follow(*collider.fixture_, ColliderTrees::BoxOf(*collider.fixture_), collider.gameObject().layer(),
                  collider.treePlace_);
}

void PhysicsWorld::Reattach(const Transform& root) {
    for (Collider* collider : colliders_) {
        if (collider->transform().IsChildOf(root)) Rebuild(*collider);
    }
}

void PhysicsWorld::Attach(Collider& collider) {
    const Transform& transform = collider.transform();
    Rigidbody* carrier = CarrierOf(collider);
    b2Body* body = nullptr;
    b2Transform frame;  // the collider's pose in its body
    frame.SetIdentity();
    if (carrier) {
        body = collider.isTrigger_ ? carrier->triggerBody_ : &SolidBodyOf(*carrier);
        frame = b2MulT(plane::Pose(carrier->transform()), plane::Pose(transform));
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        const float angle = plane::ToPlaneAngle(transform.rotation());
        def.position = plane::ToPlane(transform.position());
        def.angle = b2Rot(angle).GetAngle();
        // Static triggers make no contacts with anything, and in the stepped world's broad phase they only
        // made every search for new contacts longer: they wait in a world that never steps, with no broad
        // phase.
        def.enabled = !collider.isTrigger_;
        collider.ownBody_ = body = (collider.isTrigger_ ? holding_ : world_)->CreateBody(&def);
        collider.syncedPosition_ = transform.position();
        collider.syncedRotation_ = transform.rotation();
        collider.syncedAngle_ = angle;
        carrier = nullptr;
    }

    const Vec3 scale = transform.lossyScale();
    const ColliderFootprint footprint = collider.footprint(scale);
    const b2Vec2 centre = b2Mul(frame, b2Vec2(collider.center_.x * scale.x, collider.center_.z * scale.z));
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (footprint.round) {
        circle.m_p = centre;
        circle.m_radius = std::max(footprint.radius, b2_linearSlop);
        def.shape = &circle;
    } else {
        box.SetAsBox(std::max(footprint.halfExtents.x, b2_linearSlop),
                     std::max(footprint.halfExtents.y, b2_linearSlop), centre, frame.q.GetAngle());
        def.shape = &box;
    }
    def.density = 1.0f;
    def.friction = 0.0f;  // bodies slide along walls
    def.restitution = 0.0f;
    def.isSensor = collider.isTrigger_;
    // Triggers make no Box2D contacts at all; the world finds their overlaps itself, for every kind of body.
    if (collider.isTrigger_) def.filter.maskBits = 0;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.fixture_ = body->CreateFixture(&def);
    if (!collider.isTrigger_) steppedWorldChanged_ = true;
    collider.treePlace_ = trees_.Insert(*collider.fixture_, collider.gameObject().layer());
    collider.searchStale_ = true;
    collider.rigidbody_ = carrier;
    collider.builtFootprint_ = footprint;
    if (carrier) {
        AddIndexed(carried_, collider, &Collider::carriedIndex_);
    } else {
        AwaitSearch(collider);
    }
}

void PhysicsWorld::AwaitSearch(Collider& collider) {
    if (collider.awaitingSearch_) return;
    collider.awaitingSearch_ = true;
    staticsToSearch_.push_back(&collider);
}

void PhysicsWorld::Detach(Collider& collider) {
    if (!collider.fixture_) return;
    ReturnStaticNear(collider);
    if (collider.rigidbody_) RemoveIndexed(carried_, collider, &Collider::carriedIndex_);
    if (collider.awaitingSearch_) {
        std::erase(staticsToSearch_, &collider);
        collider.awaitingSearch_ = false;
    }
    trees_.Remove(collider.treePlace_);
    collider.treePlace_ = {};
    if (!collider.isTrigger_) steppedWorldChanged_ = true;
    if (collider.ownBody_) {
        collider.ownBody_->GetWorld()->DestroyBody(collider.ownBody_);
        collider.ownBody_ = nullptr;
    } else {
        collider.fixture_->GetBody()->DestroyFixture(collider.fixture_);
    }
    collider.fixture_ = nullptr;
    collider.rigidbody_ = nullptr;
}

void PhysicsWorld::FixedStep(float dt) {
    PushChangedColliders();
    PushMovedBodies();
    // A world whose moving bodies all sleep, with nothing added, moved or taken away since it last stepped,
    // would find no contact to update and nothing to move: its step is skipped, with its timers.
    if (steppedWorldChanged_ || std::any_of(steppedBodies_.begin(), steppedBodies_.end(),
                                            [](const b2Body* body) { return body->IsAwake(); })) {
        world_->Step(dt, kVelocityIterations, kPositionIterations);
        steppedWorldChanged_ = false;
    }
    StepFreeBodies(dt);
    ReadBackBodies();
    FindTriggerOverlaps();
}

template <typename T>
std::vector<T*>& PhysicsWorld::TakeChanged(std::vector<T*>& changed, std::vector<T*>& taken) {
    taken.swap(changed);
    // In the order of the world's own list, as when every one was looked at in every step: rebuilt fixtures
    // then go into the query trees, and moved ones into the trigger search, in the same order as before.
    std::sort(taken.begin(), taken.end(),
              [](const T* a, const T* b) { return a->worldIndex_ < b->worldIndex_; });
    for (T* item : taken) item->changeHeard_ = false;
    return taken;
}

void PhysicsWorld::PushChangedColliders() {
    for (Collider* collider : TakeChanged(changedColliders_, pushingColliders_)) {
        const Transform& transform = collider->transform();
        const Transform::ChangeStamps stamps = transform.changeStamps();
        // Tweens change scales without telling anyone.
        if (stamps.scale != collider->builtScaleStamp_) {
            collider->builtScaleStamp_ = stamps.scale;
            if (collider->footprint(transform.lossyScale()) != collider->builtFootprint_) Rebuild(*collider);
        }
        if (!collider->ownBody_ || stamps.pose == collider->syncedPoseStamp_) continue;
        collider->syncedPoseStamp_ = stamps.pose;
        const Vec3 position = transform.position();
        const Quat rotation = transform.rotation();
        if (position == collider->syncedPosition_ && rotation == collider->syncedRotation_) continue;
        const float angle = PlaneAngleOf(rotation, collider->syncedRotation_, collider->syncedAngle_);
        collider->ownBody_->SetTransform(plane::ToPlane(position), angle);
        if (!collider->isTrigger_) steppedWorldChanged_ = true;
        collider->poseWritten_ = true;
        AwaitSearch(*collider);
        collider->syncedPosition_ = position;
        collider->syncedRotation_ = rotation;
        collider->syncedAngle_ = angle;
    }
    pushingColliders_.clear();
}

void PhysicsWorld::PushMovedBodies() {
    for (Rigidbody* body : TakeChanged(changedBodies_, pushingBodies_)) {
        const Transform& transform = body->transform();
        const std::uint64_t stamp = transform.poseStamp();
        if (stamp == body->syncedPoseStamp_) continue;
        body->syncedPoseStamp_ = stamp;
        const Vec3 position = transform.position();
        const Quat rotation = transform.rotation();
        if (position == body->syncedPosition_ && rotation == body->syncedRotation_) continue;
        const float angle = PlaneAngleOf(rotation, body->syncedRotation_, body->syncedAngle_);
        if (body->body_) {
            body->body_->SetTransform(plane::ToPlane(position), angle);
            body->body_->SetAwake(true);
            steppedWorldChanged_ = true;
            PlaceTriggerBody(*body);
        } else {
            body->triggerBody_->SetTransform(plane::ToPlane(position), angle);
            body->free_.Wake();
        }
        body->syncedPosition_ = position;
        body->syncedRotation_ = rotation;
        body->syncedAngle_ = angle;
    }
    pushingBodies_.clear();
}

void PhysicsWorld::StepFreeBodies(float dt) {
    for (Rigidbody* body : bodies_) {
        if (body->body_ || !body->free_.awake) continue;
        const b2Vec2 before = body->triggerBody_->GetPosition();
        const float angleBefore = body->triggerBody_->GetAngle();
        b2Vec2 position = before;
        float angle = angleBefore;
        body->free_.Step(position, angle, dt);
        // A body at rest, often one that code places every frame, keeps its pose to the bit: writing it again
        // would give its body in the world that never steps the very pose it holds.
        if (!SameBits(position, before) || !SameBits(angle, angleBefore)) {
            body->triggerBody_->SetTransform(position, angle);
        }
    }
}

void PhysicsWorld::ReadBackBodies() {
    for (Rigidbody* body : bodies_) {
        if (body->body_) {
            if (!body->body_->IsAwake()) continue;
            PlaceTriggerBody(*body);
        } else if (!body->free_.awake) {
            continue;
        }
        Transform& transform = body->transform();
        const b2Vec2 p = body->triggerBody_->GetPosition();
        const Vec3 position{p.x, body->syncedPosition_.y, p.y};
        if (!transform.parent() && SameBits(position, transform.localPosition())) {
            // Most awake bodies stand where code put them or where the last step left them: writing the same
            // position to a root transform would change nothing but its change stamps, and tell everything
            // that watches it of a move that did not happen.
            body->syncedPosition_ = position;
        } else {
            transform.SetPosition(position);
            // Read back, so that rounding through a parent's transform is not taken for a move by code.
            body->syncedPosition_ = transform.position();
        }
        body->syncedPoseStamp_ = transform.poseStamp();
    }
}

void PhysicsWorld::PlaceTriggerBody(Rigidbody& body) {
    body.triggerBody_->SetTransform(body.body_->GetPosition(), body.body_->GetAngle());
}

bool PhysicsWorld::MovedSinceSearched(Collider& collider) const {
    // Only this world moves a static body, so one whose pose was not written keeps the pose it was searched
    // at.
    if (collider.ownBody_ && !collider.poseWritten_ && !collider.searchStale_) return false;
    collider.poseWritten_ = false;
    const b2Transform& pose = collider.fixture_->GetBody()->GetTransform();
    if (!collider.searchStale_ && pose.p.x == collider.searchedX_ && pose.p.y == collider.searchedY_ &&
        pose.q.s == collider.searchedAngleSin_ && pose.q.c == collider.searchedAngleCos_) {
        return false;
    }
    collider.searchStale_ = false;
    collider.searchedX_ = pose.p.x;
    collider.searchedY_ = pose.p.y;
    collider.searchedAngleSin_ = pose.q.s;
    collider.searchedAngleCos_ = pose.q.c;
    collider.searchedStep_ = step_;
    return true;
}

NearBoxes& PhysicsWorld::StaticNearOf(Collider& collider) {
    if (collider.staticNearSlot_ >= 0) return staticNear_[static_cast<std::size_t>(collider.staticNearSlot_)];
    // The one lent longest ago is taken back; its holder gathers afresh when it next moves.
    const std::size_t slot = nextStaticNear_;
    nextStaticNear_ = (nextStaticNear_ + 1) % kStaticNearSlots;
    if (Collider* holder = staticNearHolders_[slot]) holder->staticNearSlot_ = -1;
    staticNearHolders_[slot] = &collider;
    collider.staticNearSlot_ = static_cast<int>(slot);
    staticNear_[slot].Forget();
    return staticNear_[slot];
}

void PhysicsWorld::ReturnStaticNear(Collider& collider) {
    if (collider.staticNearSlot_ < 0) return;
    staticNearHolders_[static_cast<std::size_t>(collider.staticNearSlot_)] = nullptr;
    collider.staticNearSlot_ = -1;
}

void PhysicsWorld::FindTriggerOverlaps() {
    ++step_;
    triggers_.BeginStep();
    // Every moved box is followed before any search, so each search sees the whole step's poses.
    movedThisStep_.clear();
    auto follow = [this](Collider& collider) {
        if (!MovedSinceSearched(collider)) return;
        const b2AABB box = ColliderTrees::BoxOf(*collider.fixture_);
        trees_.Follow(*collider.fixture_, box, collider.gameObject().layer(), collider.treePlace_);
        movedThisStep_.push_back({&collider, box});
    };
    for (Collider* collider : carried_) follow(*collider);
    for (Collider* collider : staticsToSearch_) {
        collider->awaitingSearch_ = false;
        follow(*collider);
    }
    staticsToSearch_.clear();
    for (const auto& [collider, box] : movedThisStep_) {
        b2Fixture& fixture = *collider->fixture_;
        const unsigned partners = TriggerQuery::PartnersOf(ColliderTrees::KindOf(fixture));
        NearBoxes& near = collider->attachedRigidbody() ? collider->nearBoxes_ : StaticNearOf(*collider);
        trees_.QueryNear(box, partners, near, TriggerQuery(*collider, fixture, triggers_));
    }
    triggers_.EndStep([this](const Collider& a, const Collider& b) {
        return a.searchedStep_ != step_ && b.searchedStep_ != step_;
    });
}

}  // namespace gy
