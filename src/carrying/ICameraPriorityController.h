#pragma once

namespace gy {

class VirtualCamera;

// Hands the view to a station's camera and back to the player's. The HUD's camera controller implements
// it; stations find the first one in the loaded scenes and go on without a camera change when there is none.
class ICameraPriorityController {
public:
    virtual ~ICameraPriorityController() = default;
    virtual void AssingNewCamera(VirtualCamera* camera) = 0;
    virtual void ReleaseNewCamera(VirtualCamera* camera) = 0;
};

}  // namespace gy
