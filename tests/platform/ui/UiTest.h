/*
 * Base fixture for the UI tests: it gives a test a canvas on a default-sized screen, shortcuts for
 * building rectangles and injecting taps, and a way to measure drawn triangles. Derived fixtures
 * build their scene under root() and run frames to let layout, input and drawing take place.
 * Measurements are read after that, from world corners or the canvas's draw list.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "support/EngineTest.h"

namespace gy::test {

// A screen-space canvas on a phone-sized screen, and helpers to place rectangles and tap them.
class UiTest : public EngineTest {
protected:
    UiTest() {
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
    }
    // The screen size is global and some tests change it, so it is put back for whatever runs
    // next.
    ~UiTest() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    RectTransform* MakeRect(const char* name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 position = {}) {
        auto* rt = static_cast<RectTransform*>(&GameObject::CreateWith<RectTransform>(name, parent)->transform());
        // Both anchors on one point make the size delta the rectangle's actual size. Callers that
        // want stretching set the anchors again afterwards.
        rt->SetAnchors(anchor, anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }
    RectTransform& root() { return canvas->rectTransform(); }
    UISystem& ui() { return engine().System<UISystem>(); }

    // Screen position of a rectangle's centre.
    static Vec2 ScreenCentre(const RectTransform& rt) {
        Vec3 c[4];
        rt.GetWorldCorners(c);
        // The midpoint of two opposite corners, which holds for rotated rectangles too. World
        // corners are taken as pixels, so it suits screen-space canvases.
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }
    void Tap(Vec2 at) {
        // Press and release are injected together, so a single frame has to handle both as a
        // click.
        Input::InjectPointerDown(1, at);
        Input::InjectPointerUp(1, at);
        Frames(1);
    }

    // Total area and bounds of what a draw list holds, in its own units.
    struct Coverage {
        float area = 0.0f;
        // Starts inverted so that the first vertex replaces both bounds; an empty list leaves min
        // above max and an area of 0.
        Vec2 min{1e9f, 1e9f};
        Vec2 max{-1e9f, -1e9f};
    };
    static Coverage Cover(const DrawList2D& list) {
        Coverage c;
        // Takes indices three at a time and ignores an incomplete last triangle.
        for (std::size_t i = 0; i + 2 < list.indices.size(); i += 3) {
            const Vertex2D& a = list.vertices[list.indices[i]];
            const Vertex2D& b = list.vertices[list.indices[i + 1]];
            const Vertex2D& d = list.vertices[list.indices[i + 2]];
            // Half the cross product of two sides: (0, 0), (4, 0), (0, 3) gives 6. The absolute
            // value makes winding irrelevant, and overlapping triangles are counted more than
            // once.
            c.area += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
            for (const Vertex2D* v : {&a, &b, &d}) {
                c.min = {std::min(c.min.x, v->x), std::min(c.min.y, v->y)};
                c.max = {std::max(c.max.x, v->x), std::max(c.max.y, v->y)};
            }
        }
        return c;
    }

    Canvas* canvas;
};

}  // namespace gy::test
