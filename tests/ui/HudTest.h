/*
 * Sets up a canvas of a fixed screen size for HUD tests, with helpers that build UI objects under
 * it and tap them. Trees are built from `root()` downwards, and Tap takes a screen point, usually
 * from ScreenCentre. Tap runs a frame itself, so its effects can be checked as soon as it returns.
 */
#pragma once

#include <gtest/gtest.h>

#include "frame/HapticManager.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace gy::test {

// A phone-sized screen-space canvas and helpers to build the small UI trees the HUD pieces expect.
class HudTest : public EngineTest {
protected:
    HudTest() {
        // The screen size is global, so it is set again for each test, before the canvas is made.
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        GameObject::Create("HapticManager")->AddComponent<HapticManager>();
        canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
    }

    // A rectangle anchored at `anchor`; anchors {0,0}…{1,1} with no size stretch over the parent.
    static RectTransform* Rect(const char* name, Transform* parent, Vec2 anchorMin = {0, 0}, Vec2 anchorMax = {1, 1},
                               Vec2 size = {0, 0}) {
        // The cast is valid because CreateWith gives the object a RectTransform as its transform.
        auto* rt = static_cast<RectTransform*>(&GameObject::CreateWith<RectTransform>(name, parent)->transform());
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition({0, 0});
        return rt;
    }
    static Image* ImageOn(Transform* at, Color color = Color::white()) {
        auto* image = at->gameObject().AddComponent<Image>();
        image->color = color;
        return image;
    }
    static Button* ButtonUnder(Transform* parent, const char* name) {
        // Both anchors at the centre, so the size is a fixed 300 by 120 whatever the parent
        // measures.
        RectTransform* rt = Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 120});
        ImageOn(rt);
        return rt->gameObject().AddComponent<Button>();
    }
    static Text* TextUnder(Transform* parent, const char* name) {
        return Rect(name, parent)->gameObject().AddComponent<Text>();
    }
    Transform* root() { return &canvas->transform(); }

    void Tap(Vec2 at) {
        // Press and release are both queued before the frame, so a single frame handles the whole
        // tap.
        Input::InjectPointerDown(1, at);
        Input::InjectPointerUp(1, at);
        Frames(1);
    }
    // Only for UI transforms, since the cast is not checked. Corners 0 and 2 are opposite: (0, 0)
    // and (300, 120) give (150, 60).
    static Vec2 ScreenCentre(const Transform& t) {
        Vec3 c[4];
        static_cast<const RectTransform&>(t).GetWorldCorners(c);
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }

    Canvas* canvas;
};

}  // namespace gy::test
