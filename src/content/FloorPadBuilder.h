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
    // Which edge of the pad a label lies beyond: the one towards the follow camera (-z) or the far one.
    enum class Edge { Near, Far };
    // Letters this tall in world units read at phone size from the follow camera.
    static constexpr float kLabelWorldHeight = 0.75f;

    // A bold white label on a dark plate just outside `edge`: it reads on a pale floor and a checkered
    // one alike, and nothing standing on the pad covers it.
    void AddLabel(const std::string& text, Edge edge) const;
};

}  // namespace gy
