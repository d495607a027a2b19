#pragma once

#include <cstdint>

#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

namespace gy {

// A texture shown as it is, stretched over its rectangle: a render texture that a camera draws into, or
// any ImageRegistry image. `uvRect` is the part shown in texture coordinates with v up, as GL lays out a
// render texture (an image uploaded top row first shows upside down unless given a flipped rect).
class RawImage : public Graphic {
public:
    std::uint32_t texture = 0;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void Populate(UiMeshBuilder& out) override;
};

}  // namespace gy
