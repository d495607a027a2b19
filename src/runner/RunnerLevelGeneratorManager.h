#pragma once

#include <vector>

#include "platform/scene/Singleton.h"
#include "ui/IRunnerEntry.h"

namespace gy {

class CameraShake;
class RunnerLevelGenerator;
class VirtualCamera;

// Keeps the runner levels of the world and the spare one (the joker). Entering a level moves it to the
// play area and rebuilds the joker, with the entered level's number, in the entered level's place; the
// played level becomes the next joker. Also hands the view to the run's cameras and begins a run when the
// player first presses the drag-to-move panel.
class RunnerLevelGeneratorManager : public Singleton<RunnerLevelGeneratorManager>, public IRunnerEntry {
public:
    // The yaw of a level standing in the world; at the play area it stands unturned.
    static constexpr float kWorldLevelYaw = 270.0f;

    std::vector<RunnerLevelGenerator*> runnerLevelGenerators;
    RunnerLevelGenerator* jokerRunnerLevelGenerator = nullptr;
    Transform* runnerEndPivotPoint = nullptr;
    VirtualCamera* runnerStartCamera = nullptr;
    VirtualCamera* runnerCamera = nullptr;
    gy::CameraShake* cameraShake = nullptr;
    RunnerLevelGenerator* _lastPlayedLevel = nullptr;

    Transform* RunnerEndPivotPoint() const { return runnerEndPivotPoint; }
    gy::CameraShake* CameraShake() const { return cameraShake; }
    RunnerLevelGenerator* LastPlayedLevel() const { return _lastPlayedLevel; }

    // The level swap. An entered generator that is not in the list (the joker's own gate) is refused
    // and its gate closed, so the world keeps one level per place.
    void PlayEnteredRunnerLevel(RunnerLevelGenerator& entered);
    void AssingRunnerStartCamera();
    void AssignRunnerCamera() override;
    void RealeseCamera();

    bool IsRunnerState() const override;
    void StartRun() override;
};

}  // namespace gy
