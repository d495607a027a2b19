#pragma once

#include "platform/scene/Component.h"

namespace gy {

// Keeps the vehicle within a lane band of ±absoluteBorderX around the play area's centre line.
class PathLimiterXAxis : public Component {
public:
    float absoluteBorderX = 4.0f;
    Transform* runnerEndPivotPoint = nullptr;

    float AbsoluteBorderX() const { return absoluteBorderX; }

    void Update() override;
};

}  // namespace gy
