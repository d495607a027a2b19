/*
 * Checks the tween helpers by starting a tween, advancing the engine's time and reading the
 * animated value back from its transform, renderer or image. Moves given by speed must turn
 * distance into a duration, and the weight and alpha tweens must start from the right value and
 * change nothing else. IsTweening shows whether a target still has a tween running.
 */
#include "frame/TweenExtension.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

class TweenExtensionTest : public test::EngineTest {};

TEST_F(TweenExtensionTest, SpeedBasedMovesTakeDistanceOverSpeed) {
    struct Case {
        bool local;
        bool singleAxis;
        float expectedSeconds;
    };
    // From (0, 0, 0) to (3, 4, 0) at 2 units a second: 2.5 s along the line, 1.5 s along X alone.
    for (const Case c : {Case{false, false, 2.5f}, Case{true, false, 2.5f}, Case{false, true, 1.5f}, Case{true, true, 1.5f}}) {
        GameObject* box = GameObject::Create("box");
        Tween tween = c.singleAxis ? (c.local ? TweenExtension::DOLocalMoveXBySpeed(box->transform(), 3.0f, 2.0f)
                                              : TweenExtension::DOMoveXBySpeed(box->transform(), 3.0f, 2.0f))
                                   : (c.local ? TweenExtension::DOLocalMoveBySpeed(box->transform(), Vec3(3, 4, 0), 2.0f)
                                              : TweenExtension::DOMoveBySpeed(box->transform(), Vec3(3, 4, 0), 2.0f));
        EXPECT_FLOAT_EQ(tween.Duration(), c.expectedSeconds);
        Advance(c.expectedSeconds + 0.05f);
        // X ends at 3 in all four cases, whether the move follows the line or X alone, so one
        // check serves them all.
        EXPECT_FLOAT_EQ(box->transform().position().x, 3.0f);
        EXPECT_TRUE(IsTweening(&box->transform()) == false);
    }
}

TEST_F(TweenExtensionTest, BlendShapeWeightFromItsCurrentValueOrAGivenStart) {
    // The cube is copied because a blend shape is about to be added, and the factory's own mesh
    // must not gain it.
    auto mesh = std::make_shared<Mesh>(*MeshFactory::Cube());
    const int squash = mesh->AddBlendShape("squash", [](Vec3 p) { return Vec3(0, -p.y, 0); });
    auto* renderer = GameObject::Create("press")->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->SetBlendShapeWeight(squash, 40.0f);

    // Without a start value the tween begins at the current 40, so halfway to 100 it stands at 70.
    // Linear easing is what makes the midpoint predictable.
    TweenExtension::DOBlendShapeWeight(*renderer, squash, 100.0f, 1.0f).SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_NEAR(renderer->GetBlendShapeWeight(squash), 70.0f, 2.0f);
    Advance(0.6f);
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(squash), 100.0f);

    // The weight is 100 by now, but the given start of 0 must win: halfway to 50 is 25, where
    // starting from 100 would give 75.
    TweenExtension::DOBlendShapeWeight(*renderer, squash, 0.0f, 50.0f, 1.0f).SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_NEAR(renderer->GetBlendShapeWeight(squash), 25.0f, 2.0f);
    EXPECT_TRUE(IsTweening(renderer));
}

TEST_F(TweenExtensionTest, AlphaTweenLeavesTheOtherChannels) {
    auto* image = GameObject::CreateWith<RectTransform>("icon")->AddComponent<Image>();
    image->color = Color(0.2f, 0.4f, 0.6f, 1.0f);
    TweenExtension::DOAlpha(*image, 0.0f, 0.5f);
    Advance(0.6f);
    // Compares the whole colour, so a tween that also wrote red, green or blue would fail.
    EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, 0.0f));
}

}  // namespace
}  // namespace gy
