/*
 * Checks that a belt scrolls by moving the y texture offset of its material, for the belts of a
 * production line and for a free-standing decorative belt. Both tests let time pass headless
 * first, then turn world drawing on and compare the offset with the expected distance.
 */
#include <gtest/gtest.h>

#include "ConveyorLineFixture.h"
#include "production/BeltMaterialAnimation.h"

namespace gy {
namespace {

using ConveyorBeltTest = test::ConveyorLineTest;

TEST_F(ConveyorBeltTest, BeltsOfALineScrollByTheBandSpeedEachOnItsOwnCopyOfTheSurface) {
    test::TestLine line = BuildLine();
    const std::shared_ptr<Material> shared = Material::Create("surface", Color::black());
    // Drops the fixture's own belt, so the checks below see just the two that share a surface
    // material.
    line.controller->conveyorBelts.clear();
    for (int i = 0; i < 2; ++i) {
        GameObject* beltObject = GameObject::Create("Belt");
        auto* belt = beltObject->AddComponent<ConveyorBelt>();
        belt->renderer = beltObject->AddComponent<MeshRenderer>();
        belt->renderer->materials = {Material::Create("frame", Color::gray()), shared};
        line.controller->conveyorBelts.push_back(belt);
    }

    Advance(1.0f);
    EXPECT_EQ(line.controller->conveyorBelts[0]->Mat()->mainTextureOffset().y, 0.0f)
        << "headless, nobody sees the band scroll";
    engine().SetDrawsTheWorld(true);
    Advance(1.0f);  // stage 0: band speed 0.5
    for (ConveyorBelt* each : line.controller->conveyorBelts) {
        // Only the drawn second counts here: 0.5 × 1 s gives -0.5, and the headless second is not
        // made up.
        EXPECT_NEAR(each->Mat()->mainTextureOffset().y, -0.5f, 0.01f);
        EXPECT_NE(each->renderer->materials[ConveyorBelt::kSurfaceSlot], shared);
    }
    EXPECT_EQ(shared->mainTextureOffset().y, 0.0f);
}

TEST_F(ConveyorBeltTest, DecorativeBeltKeepsScrollingWhileEnabledAndResetsWhenDisabled) {
    auto material = Material::Create("belt", Color::gray());
    BeltMaterialAnimation* belt;
    {
        test::BuildBatch batch;
        belt = GameObject::Create("Decor")->AddComponent<BeltMaterialAnimation>();
        belt->beltMaterial = material;
    }
    Advance(1.0f);
    EXPECT_GT(material->mainTextureOffset().y, -0.1f) << "headless, nobody sees it scroll";
    engine().SetDrawsTheWorld(true);
    Advance(1.5f);
    // The headless second is made up here: 1.0 + 1.5 = 2.5 s, which at 2 per second gives -5.
    EXPECT_NEAR(material->mainTextureOffset().y, -5.0f, 0.1f)
        << "seen, it is where it would have scrolled to";
    belt->gameObject().SetActive(false);
    Advance(0.5f);
    EXPECT_EQ(material->mainTextureOffset(), Vec2::zero());
}

}  // namespace
}  // namespace gy
