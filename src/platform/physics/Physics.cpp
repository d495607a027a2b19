#include "platform/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneMapping.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace gy {

namespace {

// Box2D needs a finite ray; nothing in a scene is this far away.
constexpr float kLongestRay = 100000.0f;

struct QueryFilter {
    LayerMask mask;
    bool includeTriggers;

    Collider* Accept(b2Fixture* fixture) const {
        auto* collider = reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
        if (!mask.Contains(collider->gameObject().layer())) return nullptr;
        if (collider->isTrigger() && !includeTriggers) return nullptr;
        return collider;
    }
};

class NearestHit final : public b2RayCastCallback {
public:
    explicit NearestHit(QueryFilter filter) : filter_(filter) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider* collider = filter_.Accept(fixture);
        if (!collider) return -1.0f;  // ignore it and go on
        nearest = collider;
        this->point = point;
        this->normal = normal;
        this->fraction = fraction;
        return fraction;  // only nearer hits from now on
    }

    Collider* nearest = nullptr;
    b2Vec2 point;
    b2Vec2 normal;
    float fraction = 1.0f;

private:
    QueryFilter filter_;
};

class OverlapCollector final : public b2QueryCallback {
public:
    OverlapCollector(const b2Shape& shape, QueryFilter filter, std::span<Collider*> results)
        : shape_(shape), filter_(filter), results_(results) {}

    bool ReportFixture(b2Fixture* fixture) override {
        Collider* collider = filter_.Accept(fixture);
        b2Transform identity;
        identity.SetIdentity();
        if (collider && b2TestOverlap(&shape_, 0, fixture->GetShape(), 0, identity, fixture->GetBody()->GetTransform())) {
            results_[count++] = collider;
        }
        return count < results_.size();
    }

    std::size_t count = 0;

private:
    const b2Shape& shape_;
    QueryFilter filter_;
    std::span<Collider*> results_;
};

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                           bool includeTriggers) {
    const b2Vec2 along = plane::ToPlane(direction);
    const float length = along.Length();
    const float reach = std::min(maxDistance, kLongestRay);
    if (length < 1e-6f || !(reach > 0.0f)) return std::nullopt;

    const b2Vec2 start = plane::ToPlane(origin);
    const b2Vec2 end = start + (reach / length) * along;
    NearestHit hit(QueryFilter{mask, includeTriggers});
    Engine::Current().System<PhysicsWorld>().world().RayCast(&hit, start, end);
    if (!hit.nearest) return std::nullopt;
    return RaycastHit{hit.nearest, plane::FromPlane(hit.point, origin.y), plane::FromPlane(hit.normal),
                      hit.fraction * reach};
}

int Physics::OverlapCapsule(Vec3 bottom, Vec3 top, float radius, std::span<Collider*> results, LayerMask mask,
                            bool includeTriggers) {
    if (results.empty()) return 0;
    const b2Vec2 a = plane::ToPlane(bottom);
    const b2Vec2 b = plane::ToPlane(top);
    const b2Vec2 axis = b - a;
    // Seen from above, a tilted capsule is a stadium: a thin box along its axis, rounded by the radius.
    b2CircleShape circle;
    b2PolygonShape stadium;
    const b2Shape* shape = &circle;
    if (axis.Length() < b2_linearSlop) {
        circle.m_p = a;
        circle.m_radius = radius;
    } else {
        stadium.SetAsBox(0.5f * axis.Length(), b2_linearSlop, 0.5f * (a + b), std::atan2(axis.y, axis.x));
        stadium.m_radius = radius;
        shape = &stadium;
    }
    b2AABB bounds;
    b2Transform identity;
    identity.SetIdentity();
    shape->ComputeAABB(&bounds, identity, 0);

    OverlapCollector collector(*shape, QueryFilter{mask, includeTriggers}, results);
    Engine::Current().System<PhysicsWorld>().world().QueryAABB(&collector, bounds);
    return static_cast<int>(collector.count);
}

}  // namespace gy
