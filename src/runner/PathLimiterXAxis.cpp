/*
 * Clamps the object's x each frame around the pivot's: centre 10 with border 4 allows 6 to 14.
 */
#include "runner/PathLimiterXAxis.h"

#include "platform/scene/Transform.h"

namespace gy {

void PathLimiterXAxis::Update() {
    if (!runnerEndPivotPoint) return;
    const float centre = runnerEndPivotPoint->position().x;
    Vec3 position = transform().position();
    const float before = position.x;
    if (position.x >= centre + absoluteBorderX) position.x = centre + absoluteBorderX;
    if (position.x <= centre - absoluteBorderX) position.x = centre - absoluteBorderX;
    // The transform is written only when the clamp changed something.
    if (position.x != before) transform().SetPosition(position);
}

}  // namespace gy
