#pragma once

#include <vector>

#include "platform/core/Signal.h"
#include "platform/scene/Ref.h"
#include "runner/RunnerLevelIsland.h"

namespace gy {

class Collider;
class GameObject;
class ResourceContainer;

// The island a run starts from: shows the level's sign, tells its enter gate which level it opens, and
// closes its garage door while the player carries anything, so only an empty-handed player reaches the gate.
// The player must exist when the island is enabled.
class StartRunnerLevelIsland : public RunnerLevelIsland {
public:
    static constexpr float kDoorDuration = 0.5f;

    std::vector<GameObject*> gateLevels;  // one sign per level number
    Collider* garageCollider = nullptr;
    Transform* garageGateModel = nullptr;
    bool _isDoorClose = false;

    bool IsDoorClose() const { return _isDoorClose; }
    void Setup(RunnerLevelGenerator& generator) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStackListUpdated();

    Ref<ResourceContainer> stack_;
    SignalConnection connection_ = 0;
};

}  // namespace gy
