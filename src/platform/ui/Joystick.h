#pragma once

#include <cstdint>

#include "platform/core/Mat4.h"
#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace gy {

class RectTransform;

// A floating on-screen joystick. Its object is the touch area (give it a raycast target, e.g. a clear
// Image); `background` (a child of the area) appears centred where a finger goes down, and `handle` (a
// child of the background) follows the finger up to handleRange × the background's radius. The axes are
// the handle's offset over that radius, each in −1 … 1. Lifting the finger, or a synthetic pointer-up from
// game code, releases it: the axes drop to 0 and the background hides until the next press. While no
// finger holds it, WASD and the arrow keys drive the axes.
// Input belongs to whatever is on top: while another raycast target covers the middle of the area (a
// pop-up, a full-screen overlay) the keys read as 0 and a holding finger is let go.
class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    RectTransform* background = nullptr;
    RectTransform* handle = nullptr;
    float handleRange = 1.0f;
    // Offsets below this fraction of the radius read as 0.
    float deadZone = 0.0f;

    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    Vec2 Direction() const;
    bool isHeld() const { return held_; }
    void Release();

    // Another raycast target is on top of the middle of the area.
    bool IsCovered() const;

    void Start() override;
    void Update() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnDisable() override { Release(); }

private:
    RectTransform& Area() const;
    // The middle of the area in screen pixels, where the cover check looks.
    Vec2 Middle() const;
    void Follow(Vec2 screenPoint);
    static Vec2 KeyboardDirection();

    bool held_ = false;
    int pointerId_ = 0;
    Vec2 input_;
    struct MiddleStamps {
        std::uint64_t pose = ~std::uint64_t{0};
        std::uint64_t layoutMarks = 0;
        bool operator==(const MiddleStamps&) const = default;
    };
    mutable MiddleStamps middleAt_;
    mutable Vec2 middle_;
    // What backgroundToClip_ was made from; a world-space canvas's follows a camera too, so it is made each time.
    struct BackgroundStamps {
        bool screenSpace = false;
        int screenWidth = 0;
        int screenHeight = 0;
        std::uint64_t pose = 0;
        bool operator==(const BackgroundStamps&) const = default;
    };
    BackgroundStamps backgroundAt_;
    Mat4 backgroundToClip_;
    Mat4 clipToBackground_;
    bool hasClipToBackground_ = false;
};

}  // namespace gy
