/*
 * Passes a collider's changes on to the physics world and reads its outline back from the fixture
 * it has there. Enabling adds it and disabling removes it. Setters store their value first, then
 * ask for a rebuild; without a fixture the value is just stored.
 */
#include "platform/physics/Collider.h"

#include <box2d/box2d.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneMapping.h"
#include "platform/scene/Engine.h"

namespace gy {

void Collider::OnEnable() { Engine::Current().System<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    // Unlike OnEnable, this does nothing when no physics world is found.
    if (auto* world = Engine::Current().FindSystem<PhysicsWorld>()) world->Remove(*this);
}

void Collider::TransformMayHaveChanged() { world_->Changed(*this); }

void Collider::SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
}

void Collider::SetTrigger(bool isTrigger) {
    // Setting the same value again costs no rebuild.
    if (isTrigger == isTrigger_) return;
    isTrigger_ = isTrigger;
    ShapeChanged();
}

void Collider::OnLayerChanged() {
    if (!fixture_) return;
    if (auto* world = Engine::Current().FindSystem<PhysicsWorld>()) world->LayerChanged(*this);
}

void Collider::ShapeChanged() {
    if (!fixture_) return;
    if (auto* world = Engine::Current().FindSystem<PhysicsWorld>()) world->Rebuild(*this);
}

int Collider::GroundOutline(std::span<Vec2, kMaxOutlineCorners> out) const {
    if (!fixture_) return 0;
    const b2Transform& pose = fixture_->GetBody()->GetTransform();
    const b2Shape& shape = *fixture_->GetShape();
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        const b2Vec2 centre = b2Mul(pose, circle.m_p);
        // Corners pushed out so the polygon's edges, not just its corners, clear the circle.
        const float reach = circle.m_radius / std::cos(b2_pi / kMaxOutlineCorners);
        // For radius 1 the corners lie about 1.02 out, 22.5 degrees apart, so each edge's middle
        // just touches the circle.
        for (int i = 0; i < kMaxOutlineCorners; ++i) {
            const float angle = 2.0f * b2_pi * static_cast<float>(i) / kMaxOutlineCorners;
            out[static_cast<std::size_t>(i)] = {centre.x + reach * std::cos(angle), centre.y + reach * std::sin(angle)};
        }
        return kMaxOutlineCorners;
    }
    // Any shape but a circle is read as a polygon, so fixtures must hold one of these two. Box2D's
    // usual limit of 8 corners fits in `out`.
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    for (int i = 0; i < polygon.m_count; ++i) {
        const b2Vec2 corner = b2Mul(pose, polygon.m_vertices[i]);
        out[static_cast<std::size_t>(i)] = {corner.x, corner.y};
    }
    return polygon.m_count;
}

}  // namespace gy
