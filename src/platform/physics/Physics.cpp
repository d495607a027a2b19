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

// Tells in two parts which fixtures a query takes: the trigger flag, which the fixture itself holds, before the
// shape test, and the layer, which is the object's and so one more memory read away, only after a hit.
struct QueryFilter {
    LayerMask mask;
    bool includeTriggers;

    bool Admits(const b2Fixture& fixture) const { return includeTriggers || !fixture.IsSensor(); }
    Collider* Accept(b2Fixture& fixture) const {
        auto* collider = reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
        return mask.Contains(collider->gameObject().layer()) ? collider : nullptr;
    }
};

// Keeps the nearest hit of the fixtures the filter takes; the trees hand it only the kinds the filter may take.
class NearestHit {
public:
    explicit NearestHit(QueryFilter filter) : filter_(filter) {}

    float operator()(b2Fixture& fixture, const b2RayCastInput& input) {
        b2RayCastOutput output;
        if (!filter_.Admits(fixture) || !fixture.RayCast(&output, input, 0)) return input.maxFraction;
        Collider* collider = filter_.Accept(fixture);
        if (!collider) return input.maxFraction;
        nearest = collider;
        fraction = output.fraction;
        point = (1.0f - fraction) * input.p1 + fraction * input.p2;
        normal = output.normal;
        return fraction;  // only nearer hits from now on
    }

    Collider* nearest = nullptr;
    b2Vec2 point;
    b2Vec2 normal;
    float fraction = 1.0f;

private:
    QueryFilter filter_;
};

class OverlapCollector {
public:
    OverlapCollector(const b2Shape& shape, QueryFilter filter, std::span<Collider*> results)
        : shape_(shape), filter_(filter), results_(results) {}

    bool operator()(b2Fixture& fixture) {
        b2Transform identity;
        identity.SetIdentity();
        if (!filter_.Admits(fixture) ||
            !b2TestOverlap(&shape_, 0, fixture.GetShape(), 0, identity, fixture.GetBody()->GetTransform())) {
            return true;
        }
        if (Collider* collider = filter_.Accept(fixture)) results_[count++] = collider;
        return count < results_.size();
    }

    std::size_t count = 0;

private:
    const b2Shape& shape_;
    QueryFilter filter_;
    std::span<Collider*> results_;
};

// Hands Box2D's own broad-phase tree's fixtures to a visitor.
template <typename Visit>
struct BroadPhaseWalker {
    const b2BroadPhase& broadPhase;
    Visit& visit;
    bool QueryCallback(int32 proxy) {
        return visit(*static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxy))->fixture);
    }
};

PhysicsWorld& World() { return Engine::Current().System<PhysicsWorld>(); }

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
    World().trees().RayCast(b2RayCastInput{start, end, 1.0f}, mask, includeTriggers, hit);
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
    // Box2D's tree, not the world's split ones: a caller with a full buffer keeps the first hits, so the order in
    // which they come decides which, and the split trees would hand them over in another.
    const b2BroadPhase& broadPhase = World().world().GetContactManager().m_broadPhase;
    BroadPhaseWalker<OverlapCollector> walker{broadPhase, collector};
    broadPhase.Query(&walker, bounds);
    return static_cast<int>(collector.count);
}

bool Physics::AnyOnLayers(LayerMask mask, bool includeTriggers) {
    return World().trees().Holds(mask, includeTriggers);
}

}  // namespace gy
