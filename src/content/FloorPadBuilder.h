#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace gy {

class Image;
class RectTransform;
class Transform;

// The marking of a zone on the floor: a world-space canvas lying flat, a ring outline and a radial fill
// that shows the wait. Canvas units are centimetres, so `size` 300 is a 3 × 3 pad.
struct FloorPad {
    static constexpr float kWorldPerCanvasUnit = 0.01f;

    RectTransform* canvas = nullptr;
    Image* outline = nullptr;
    Image* fill = nullptr;

    static FloorPad Build(const std::string& name, Transform& parent, Vec2 size, Color outlineColor);
    // A flat image on the pad, `size` canvas units, centred at `at`.
    Image* AddImage(const std::string& name, Vec2 at, Vec2 size, Color color) const;
    // A bold label on the pad, readable from the follow camera behind and above.
    void AddLabel(const std::string& text, Vec2 at, float fontSize) const;
};

}  // namespace gy
