#include "platform/physics/ShapeOverlap.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace gy {

namespace {

// Further than this from touching, either way, the separating axes' answer cannot differ from the distance
// search's, whatever the rounding of either.
constexpr float kSureBy = 1e-3f;

// A shape's core in world space (a circle's is its centre alone), and the radius that rounds it.
struct Core {
    b2Vec2 points[b2_maxPolygonVertices];
    b2Vec2 normals[b2_maxPolygonVertices];
    int count = 0;
    int faces = 0;
    float radius = 0.0f;
};

bool CoreOf(const b2Shape& shape, const b2Transform& pose, Core& core) {
    core.radius = shape.m_radius;
    if (shape.GetType() == b2Shape::e_circle) {
        core.points[0] = b2Mul(pose, static_cast<const b2CircleShape&>(shape).m_p);
        core.count = 1;
        return true;
    }
    if (shape.GetType() != b2Shape::e_polygon) return false;
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    core.count = core.faces = polygon.m_count;
    for (int i = 0; i < polygon.m_count; ++i) {
        core.points[i] = b2Mul(pose, polygon.m_vertices[i]);
        core.normals[i] = b2Mul(pose.q, polygon.m_normals[i]);
    }
    return true;
}

// How far `to` lies beyond the best of `from`'s faces: at most the distance between the two cores, and below
// zero only when every face of `from` has part of `to` on its inner side.
float Separation(const Core& from, const Core& to) {
    float best = -FLT_MAX;
    for (int i = 0; i < from.faces; ++i) {
        float nearest = FLT_MAX;
        for (int j = 0; j < to.count; ++j)
            nearest = std::min(nearest, b2Dot(from.normals[i], to.points[j] - from.points[i]));
        best = std::max(best, nearest);
    }
    return best;
}

// Of `from`'s points, the squared distance of the nearest to an edge of `to`.
float NearestToEdges(const Core& from, const Core& to) {
    float nearest = FLT_MAX;
    for (int j = 0; j < to.faces; ++j) {
        const b2Vec2 start = to.points[j];
        const b2Vec2 end = to.points[j + 1 < to.count ? j + 1 : 0];
        for (int i = 0; i < from.count; ++i)
            nearest = std::min(nearest, SquaredDistanceToSegment(from.points[i], start, end));
    }
    return nearest;
}

// The distance between two convex cores that do not intersect: between apart convex outlines the nearest
// points are a corner of one and a point on an edge of the other.
float CoreDistance(const Core& a, const Core& b) {
    return std::sqrt(std::min(NearestToEdges(a, b), NearestToEdges(b, a)));
}

}  // namespace

float SquaredDistanceToSegment(b2Vec2 point, b2Vec2 start, b2Vec2 end) {
    const b2Vec2 along = end - start;
    const float length = b2Dot(along, along);
    const float t = length > 0.0f ? std::clamp(b2Dot(point - start, along) / length, 0.0f, 1.0f) : 0.0f;
    const b2Vec2 off = point - (start + t * along);
    return b2Dot(off, off);
}

bool ShapesOverlap(const b2Shape& a, const b2Transform& poseA, const b2Shape& b, const b2Transform& poseB) {
    Core coreA, coreB;
    if (CoreOf(a, poseA, coreA) && CoreOf(b, poseB, coreB)) {
        const float reach = coreA.radius + coreB.radius;
        if (coreA.faces == 0 && coreB.faces == 0) {
            // Two circles: the distance between the centres is the whole answer.
            const float apart = b2Distance(coreA.points[0], coreB.points[0]);
            if (apart > reach + kSureBy) return false;
            if (apart < reach - kSureBy) return true;
        } else {
            // The separation on the best face normal of either core bounds their distance from below. Two
            // convex cores with no face that separates them intersect.
            const float separation = std::max(Separation(coreA, coreB), Separation(coreB, coreA));
            if (separation > reach + kSureBy) return false;
            if (separation < -kSureBy) return true;
            if (separation > kSureBy) {
                const float apart = CoreDistance(coreA, coreB);
                if (apart > reach + kSureBy) return false;
                if (apart < reach - kSureBy) return true;
            }
        }
    }
    return b2TestOverlap(&a, 0, &b, 0, poseA, poseB);
}

}  // namespace gy
