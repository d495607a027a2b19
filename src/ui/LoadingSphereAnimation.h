#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec3.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace gy {

class Image;
class RectTransform;

// A row of dots (its children): the first slides to the far end while the others hop one place towards
// it, then everything goes back, without end. A dot's colour follows its place in the row.
class LoadingSphereAnimation : public Component {
public:
    static constexpr float kHopHeight = 100.0f;

    void Awake() override;
    void Update() override;

    std::vector<RectTransform*> rectTransforms;
    std::vector<Image*> rectTransformImages;
    std::vector<Vec3> rectTransformStartPos;
    float speed = 5.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    float maxDistance = 0.0f;

private:
    Routine Animate();
};

}  // namespace gy
