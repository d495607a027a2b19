#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <random>

#include "platform/physics/ShapeOverlap.h"

namespace gy {
namespace {

// The shapes the world makes: boxes of any size and turn, circles, and the long rounded box a capsule overlap
// is seen as from above.
struct ShapeMaker {
    std::mt19937 random{12345};
    b2PolygonShape boxes[2];
    b2CircleShape circles[2];

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }

    // Made into one of two slots, so that a pair can be made at once.
    const b2Shape& Next(int kind, int slot) {
        b2CircleShape& circle = circles[slot];
        b2PolygonShape& box = boxes[slot];
        if (kind == 0) {
            circle.m_p.Set(Uniform(-0.5f, 0.5f), Uniform(-0.5f, 0.5f));
            circle.m_radius = Uniform(0.05f, 2.0f);
            return circle;
        }
        box.SetAsBox(Uniform(0.005f, 3.0f), kind == 2 ? b2_linearSlop : Uniform(0.005f, 3.0f),
                     b2Vec2(Uniform(-0.5f, 0.5f), Uniform(-0.5f, 0.5f)), Uniform(-3.2f, 3.2f));
        if (kind == 2) box.m_radius = Uniform(0.1f, 3.0f);
        return box;
    }

    b2Transform Pose(float spread) {
        b2Transform pose;
        pose.Set(b2Vec2(Uniform(-spread, spread), Uniform(-spread, spread)), Uniform(-3.2f, 3.2f));
        return pose;
    }
};

TEST(ShapeOverlap, AnswersAsTheDistanceSearchDoesForEveryPairOfShapeKinds) {
    ShapeMaker maker;
    int overlapping = 0;
    for (int kindA = 0; kindA < 3; ++kindA) {
        for (int kindB = 0; kindB < 3; ++kindB) {
            // Spreads from deep inside each other to far apart, so both sure answers and the sliver between
            // them are met many times.
            for (const float spread : {0.5f, 2.0f, 5.0f, 10.0f}) {
                for (int i = 0; i < 2000; ++i) {
                    const b2Shape& a = maker.Next(kindA, 0);
                    const b2Shape& b = maker.Next(kindB, 1);
                    const b2Transform poseA = maker.Pose(spread), poseB = maker.Pose(spread);
                    const bool expected = b2TestOverlap(&a, 0, &b, 0, poseA, poseB);
                    ASSERT_EQ(ShapesOverlap(a, poseA, b, poseB), expected)
                        << "kinds " << kindA << "/" << kindB << ", spread " << spread << ", case " << i;
                    overlapping += expected;
                }
            }
        }
    }
    EXPECT_GT(overlapping, 10000);  // both answers were well tried
}

TEST(ShapeOverlap, BoxesTouchingWithinTheirRoundingOverlapAsInBox2D) {
    b2PolygonShape box;
    box.SetAsBox(1.0f, 1.0f);
    b2Transform left, right;
    left.SetIdentity();
    // Polygons carry a skin of b2_polygonRadius each: faces this close apart count as touching.
    for (const float gap :
         {0.0f, 0.5f * b2_polygonRadius, 1.9f * b2_polygonRadius, 2.1f * b2_polygonRadius, 0.5f}) {
        right.Set(b2Vec2(2.0f + gap, 0.3f), 0.0f);
        EXPECT_EQ(ShapesOverlap(box, left, box, right), b2TestOverlap(&box, 0, &box, 0, left, right)) << gap;
    }
}

}  // namespace
}  // namespace gy
