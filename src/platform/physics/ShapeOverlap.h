#pragma once

#include <box2d/b2_math.h>

class b2Shape;

namespace gy {

// Whether two shapes overlap: the answer b2TestOverlap gives, found without its distance search where the
// shapes clearly overlap or clearly stand apart. Trigger pairs and pickups test hundreds of shapes a step and
// most lie deep inside or far outside each other; only those within a hair of touching pay for the search.
bool ShapesOverlap(const b2Shape& a, const b2Transform& poseA, const b2Shape& b, const b2Transform& poseB);

// The squared distance from `point` to the segment from `start` to `end` (a point, if they are one).
float SquaredDistanceToSegment(b2Vec2 point, b2Vec2 start, b2Vec2 end);

}  // namespace gy
