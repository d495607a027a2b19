/*
 * Presses and releases one finger at the centre of an element's world rectangle, both within a
 * single call.
 */
#include "app/AutopilotTap.h"

#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace gy {

namespace {

constexpr int kTapFinger = 8;

}  // namespace

void TapMiddleOf(const Component& element) {
    Vec3 corners[4];
    static_cast<const RectTransform&>(element.transform()).GetWorldCorners(corners);
    // Corners 0 and 2 are diagonally opposite, so their average is the centre.
    const Vec2 middle{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    Input::InjectPointerDown(kTapFinger, middle);
    Input::InjectPointerUp(kTapFinger, middle);
}

}  // namespace gy
