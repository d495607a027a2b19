#include "platform/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneMapping.h"
#include "platform/physics/ShapeOverlap.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace gy {

namespace {

// Box2D needs a finite ray; nothing in a scene is this far away.
constexpr float kLongestRay = 100000.0f;

// Tells in two parts which fixtures a query takes: the trigger flag, which the fixture itself holds, before
// the shape test, and the layer, which is the object's and so one more memory read away, only after a hit.
struct QueryFilter {
    LayerMask mask;
    bool includeTriggers;

    bool Admits(const b2Fixture& fixture) const { return includeTriggers || !fixture.IsSensor(); }
    Collider* Accept(b2Fixture& fixture) const {
        auto* collider = reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
        return mask.Contains(collider->gameObject().layer()) ? collider : nullptr;
    }
    // The fixture's collider when the filter takes it and the ray meets it.
    Collider* Meets(b2Fixture& fixture, const b2RayCastInput& input, b2RayCastOutput& output) const {
        if (!Admits(fixture) || !fixture.RayCast(&output, input, 0)) return nullptr;
        return Accept(fixture);
    }
};

// A ray as the trees take it, and how far along the ground its whole length reaches.
struct PlaneRay {
    b2RayCastInput input;
    float reach;
};

// Empty when the ray has no length along the ground.
std::optional<PlaneRay> ToPlaneRay(Vec3 origin, Vec3 direction, float maxDistance) {
    const b2Vec2 along = plane::ToPlane(direction);
    const float length = along.Length();
    const float reach = std::min(maxDistance, kLongestRay);
    if (length < 1e-6f || !(reach > 0.0f)) return std::nullopt;
    const b2Vec2 start = plane::ToPlane(origin);
    return PlaneRay{{start, start + (reach / length) * along, 1.0f}, reach};
}

// Keeps the nearest hit of the fixtures the filter takes; the trees hand it only the kinds the filter may
// take.
class NearestHit {
public:
    explicit NearestHit(QueryFilter filter) : filter_(filter) {}

    float operator()(b2Fixture& fixture, const b2RayCastInput& input) {
        b2RayCastOutput output;
        Collider* collider = filter_.Meets(fixture, input, output);
        if (!collider) return input.maxFraction;
        nearest = collider;
        fraction = output.fraction;
        point = (1.0f - fraction) * input.p1 + fraction * input.p2;
        normal = output.normal;
        return fraction;  // only nearer hits from now on
    }

    Collider* nearest = nullptr;
    b2Vec2 point = b2Vec2_zero;
    b2Vec2 normal = b2Vec2_zero;
    float fraction = 1.0f;

private:
    QueryFilter filter_;
};

// The ray's hit from the nearest one a walk kept.
std::optional<RaycastHit> HitOf(const NearestHit& hit, Vec3 origin, float reach) {
    if (!hit.nearest) return std::nullopt;
    return RaycastHit{hit.nearest, plane::FromPlane(hit.point, origin.y), plane::FromPlane(hit.normal),
                      hit.fraction * reach};
}

// The fixtures the filter takes in a box round a whole fan of rays, in the order the trees hand them over,
// which is the order a ray's own walk meets them in. Any fixture a ray of the fan meets is among them, so
// trying each in turn, clipped as the walk clips, gives every ray the hit its walk gives it; the walk would
// skip only fixtures the clipped ray cannot meet. Too many near the fan, and each ray walks the trees itself.
class FanCandidates {
public:
    explicit FanCandidates(QueryFilter filter) : filter_(filter) {}

    bool operator()(b2Fixture& fixture) {
        if (!filter_.Admits(fixture) || !filter_.Accept(fixture)) return true;
        if (count_ == fixtures_.size()) {
            overflowed = true;
            return false;
        }
        fixtures_[count_++] = &fixture;
        return true;
    }

    std::optional<RaycastHit> Nearest(const std::optional<PlaneRay>& plane, Vec3 origin) const {
        if (!plane) return std::nullopt;
        NearestHit hit(filter_);
        b2RayCastInput input = plane->input;
        for (std::size_t i = 0; i < count_; ++i) {
            input.maxFraction = hit(*fixtures_[i], input);
            if (input.maxFraction == 0.0f) break;  // as a walk ends at a hit right where the ray starts
        }
        return HitOf(hit, origin, plane->reach);
    }

    bool overflowed = false;

private:
    QueryFilter filter_;
    std::array<b2Fixture*, 16> fixtures_{};
    std::size_t count_ = 0;
};

// Ends every walk at the first fixture the filter takes that the ray meets.
class AnyHit {
public:
    explicit AnyHit(QueryFilter filter) : filter_(filter) {}

    float operator()(b2Fixture& fixture, const b2RayCastInput& input) {
        b2RayCastOutput output;
        met = filter_.Meets(fixture, input, output);
        return met ? 0.0f : input.maxFraction;
    }

    Collider* met = nullptr;

private:
    QueryFilter filter_;
};

// Gathers every collider the filter takes whose fixture overlaps the shape, with how far its box's middle
// lies from the capsule's axis: a caller's buffer that cannot take them all keeps the nearest, whatever order
// the trees hand them over in.
class OverlapCollector {
public:
    OverlapCollector(const b2Shape& shape, b2Vec2 axisStart, b2Vec2 axisEnd, QueryFilter filter,
                     std::vector<PhysicsWorld::OverlapHit>& hits)
        : shape_(shape), axisStart_(axisStart), axisEnd_(axisEnd), filter_(filter), hits_(hits) {}

    bool operator()(b2Fixture& fixture) {
        b2Transform identity;
        identity.SetIdentity();
        if (!filter_.Admits(fixture) ||
            !ShapesOverlap(shape_, identity, *fixture.GetShape(), fixture.GetBody()->GetTransform())) {
            return true;
        }
        if (Collider* collider = filter_.Accept(fixture)) {
            hits_.push_back({collider, SquaredDistanceToSegment(ColliderTrees::BoxOf(fixture).GetCenter(),
                                                                axisStart_, axisEnd_)});
        }
        return true;
    }

private:
    const b2Shape& shape_;
    b2Vec2 axisStart_, axisEnd_;
    QueryFilter filter_;
    std::vector<PhysicsWorld::OverlapHit>& hits_;
};

PhysicsWorld& World() {
    return Engine::Current().System<PhysicsWorld>();
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                           bool includeTriggers) {
    const std::optional<PlaneRay> ray = ToPlaneRay(origin, direction, maxDistance);
    if (!ray) return std::nullopt;
    NearestHit hit(QueryFilter{mask, includeTriggers});
    World().trees().RayCast(ray->input, mask, includeTriggers, hit);
    return HitOf(hit, origin, ray->reach);
}

std::optional<RaycastHit> Physics::RaycastFirst(std::span<const Ray> rays, LayerMask mask,
                                                bool includeTriggers) {
    std::array<std::optional<PlaneRay>, 8> planes;
    FanCandidates near(QueryFilter{mask, includeTriggers});
    bool eachWalks = rays.size() > planes.size();
    if (!eachWalks) {
        b2AABB fan{{b2_maxFloat, b2_maxFloat}, {-b2_maxFloat, -b2_maxFloat}};
        for (std::size_t i = 0; i < rays.size(); ++i) {
            planes[i] = ToPlaneRay(rays[i].origin, rays[i].direction, rays[i].maxDistance);
            if (!planes[i]) continue;
            fan.lowerBound = b2Min(fan.lowerBound, b2Min(planes[i]->input.p1, planes[i]->input.p2));
            fan.upperBound = b2Max(fan.upperBound, b2Max(planes[i]->input.p1, planes[i]->input.p2));
        }
        if (!(fan.lowerBound.x <= fan.upperBound.x)) return std::nullopt;  // no ray has any length
        const unsigned kinds =
            includeTriggers ? ColliderTrees::kSolids | ColliderTrees::kTriggers : ColliderTrees::kSolids;
        World().trees().Query(fan, mask, kinds, near);
        eachWalks = near.overflowed;
    }
    for (std::size_t i = 0; i < rays.size(); ++i) {
        const Ray& ray = rays[i];
        std::optional<RaycastHit> hit =
            eachWalks ? Raycast(ray.origin, ray.direction, ray.maxDistance, mask, includeTriggers)
                      : near.Nearest(planes[i], ray.origin);
        if (hit) return hit;
    }
    return std::nullopt;
}

Collider* Physics::RaycastAny(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                              bool includeTriggers, const Collider* likelyHit, NearBoxes* near) {
    const std::optional<PlaneRay> ray = ToPlaneRay(origin, direction, maxDistance);
    if (!ray) return nullptr;
    const QueryFilter filter{mask, includeTriggers};
    // A collider in the world stands in a tree whose box holds its fixture, so the walk would reach any
    // fixture this ray meets: when the likely one is met, so would something be in the walk.
    if (likelyHit && likelyHit->fixture_) {
        b2RayCastOutput output;
        if (Collider* met = filter.Meets(*likelyHit->fixture_, ray->input, output)) return met;
    }
    AnyHit hit(filter);
    if (near) {
        // The walk tries the fixtures whose boxes overlap the ray's, spanned as the walk spans it: any it would
        // meet is among them, and so the answer is whether any of them is met.
        const b2RayCastInput& input = ray->input;
        const b2Vec2 end = input.p1 + input.maxFraction * (input.p2 - input.p1);
        const unsigned kinds =
            includeTriggers ? ColliderTrees::kSolids | ColliderTrees::kTriggers : ColliderTrees::kSolids;
        World().trees().QueryNear({b2Min(input.p1, end), b2Max(input.p1, end)}, mask, kinds, *near,
                                  [&](b2Fixture& fixture) {
                                      if (!hit.met) hit(fixture, input);
                                  });
        return hit.met;
    }
    World().trees().RayCast(ray->input, mask, includeTriggers, hit);
    return hit.met;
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

    PhysicsWorld& world = World();
    std::vector<PhysicsWorld::OverlapHit>& hits = world.overlapHits();
    hits.clear();
    const unsigned kinds =
        includeTriggers ? ColliderTrees::kSolids | ColliderTrees::kTriggers : ColliderTrees::kSolids;
    world.trees().Query(bounds, mask, kinds,
                        OverlapCollector(*shape, a, b, QueryFilter{mask, includeTriggers}, hits));
    const std::size_t count = std::min(hits.size(), results.size());
    // Nearest first, and of two as near the older first, so the same scene always gives the same answer.
    std::partial_sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(count), hits.end(),
                      [](const PhysicsWorld::OverlapHit& x, const PhysicsWorld::OverlapHit& y) {
                          if (x.squaredDistance != y.squaredDistance)
                              return x.squaredDistance < y.squaredDistance;
                          return x.collider->GetInstanceID() > y.collider->GetInstanceID();  // ids count down
                      });
    for (std::size_t i = 0; i < count; ++i) results[i] = hits[i].collider;
    return static_cast<int>(count);
}

bool Physics::AnyOnLayers(LayerMask mask, bool includeTriggers) {
    return World().trees().Holds(mask, includeTriggers);
}

}  // namespace gy
