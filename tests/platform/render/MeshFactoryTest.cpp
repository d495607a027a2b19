#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/render/MeshFactory.h"

namespace gy {
namespace {

// Per triangle: its area seen from above (signed by the way it faces) and whether it lies at `height`.
struct Cap {
    float upArea = 0.0f;    // of triangles at the height facing up
    float downArea = 0.0f;  // of those facing down
};

Cap CapAt(const Mesh& mesh, float height) {
    Cap cap;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position;
        const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        if (std::abs(a.y - height) > 1e-5f || std::abs(b.y - height) > 1e-5f || std::abs(c.y - height) > 1e-5f) continue;
        const float facing = Vec3::Cross(b - a, c - a).y * 0.5f;
        (facing > 0.0f ? cap.upArea : cap.downArea) += std::abs(facing);
    }
    return cap;
}

TEST(MeshFactoryTest, APrismIsItsOutlineFilledWholeOnTopAndBelowInEitherWinding) {
    // A five-pointed star: concave, but every point seen from its centre.
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        const float angle = Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(i) / 5.0f;
        const float radius = i % 2 == 0 ? 1.0f : 0.4f;
        star.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
    }
    float shoelace = 0.0f;
    for (std::size_t i = 0; i < star.size(); ++i) {
        const Vec2 p = star[i], q = star[(i + 1) % star.size()];
        shoelace += (p.x * q.y - q.x * p.y) * 0.5f;
    }
    // A box's top says which winding faces up.
    Mesh box;
    MeshFactory::AddBox(box, Vec3::zero(), Vec3::one());
    const bool upIsPositive = CapAt(box, 0.5f).upArea > 0.0f;

    for (bool reversed : {false, true}) {
        std::vector<Vec2> outline = star;
        if (reversed) std::reverse(outline.begin(), outline.end());
        Mesh prism;
        MeshFactory::AddPrism(prism, outline, 0.0f, 0.2f);
        const Cap top = CapAt(prism, 0.2f), bottom = CapAt(prism, 0.0f);
        SCOPED_TRACE(reversed);
        EXPECT_NEAR(upIsPositive ? top.upArea : top.downArea, std::abs(shoelace), 1e-4f) << "the top faces up, whole";
        EXPECT_EQ(upIsPositive ? top.downArea : top.upArea, 0.0f);
        EXPECT_NEAR(upIsPositive ? bottom.downArea : bottom.upArea, std::abs(shoelace), 1e-4f) << "the bottom faces down";
        EXPECT_EQ(prism.indices.size(), star.size() * 4 * 3) << "a side quad and two cap triangles per edge";
    }
}

}  // namespace
}  // namespace gy
