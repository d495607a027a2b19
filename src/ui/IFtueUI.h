#pragma once

namespace gy {

// The tutorial overlay as the HUD sees it: only the drag hint of the runner's start.
class IFtueUI {
public:
    virtual ~IFtueUI() = default;
    virtual void DragFtue(bool show) = 0;
};

}  // namespace gy
