#pragma once

#include <array>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec3.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace gy {

class Image;
class Transform;

// Four squares that fold into a corner, turn a quarter about the pivot, change colour and unfold one
// place further round, without end.
class LoadingSquareAnimation : public Component {
public:
    void Start() override;

    Transform* pivot = nullptr;
    Transform* corner = nullptr;
    std::array<Image*, 4> images{};
    std::array<Vec3, 4> positions{};
    std::vector<Color> colors{Color::white()};
    int colorIndex = 0;
    float scaleDownDuration = 2.0f;
    float scaleUpDuration = 2.0f;
    float rotationDuration = 2.0f;

private:
    Routine Animate();
    Color NextColor();
};

}  // namespace gy
