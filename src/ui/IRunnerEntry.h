#pragma once

namespace gy {

// What the drag-to-move panel needs of the runner mode: whether the player has been switched into it, and
// how to begin the run. The runner implements it; a scene without a runner simply has none.
class IRunnerEntry {
public:
    virtual ~IRunnerEntry() = default;
    virtual bool IsRunnerState() const = 0;
    virtual void AssignRunnerCamera() = 0;
    virtual void StartRun() = 0;
};

}  // namespace gy
