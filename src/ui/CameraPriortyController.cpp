/*
 * Writes both cameras' priorities in one call, 12 for the one taking over and 10 for the other,
 * skipping a null one.
 */
#include "ui/CameraPriortyController.h"

#include "platform/render/VirtualCamera.h"

namespace gy {

void CameraPriortyController::AssingNewCamera(VirtualCamera* camera) {
    if (camera) camera->priority = kLive;
    if (playerCam) playerCam->priority = kStandby;
}

void CameraPriortyController::ReleaseNewCamera(VirtualCamera* camera) {
    if (camera) camera->priority = kStandby;
    if (playerCam) playerCam->priority = kLive;
}

}  // namespace gy
