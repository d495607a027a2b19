#pragma once

#include "platform/scene/Singleton.h"

namespace gy {

class VirtualCamera;

// Hands the view to a temporary camera (the runner's) and back to the player's camera, by priority.
class CameraPriortyController : public Singleton<CameraPriortyController> {
public:
    static constexpr int kLive = 12;
    static constexpr int kStandby = 10;

    void AssingNewCamera(VirtualCamera* camera);
    void ReleaseNewCamera(VirtualCamera* camera);

    VirtualCamera* playerCam = nullptr;
};

}  // namespace gy
