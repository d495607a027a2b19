#include "runner/StartRunnerLevelIsland.h"

#include <vector>

#include "carrying/Player.h"
#include "carrying/ResourceContainer.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "runner/RunnerLevelEnterGate.h"
#include "runner/RunnerLevelGenerator.h"

namespace gy {

void StartRunnerLevelIsland::Setup(RunnerLevelGenerator& generator) {
    RunnerLevelIsland::Setup(generator);
    // The island is made from a template, so its gate learns here which level it opens.
    std::vector<RunnerLevelEnterGate*> gates;
    gameObject().GetComponentsInChildren(gates, true);
    for (RunnerLevelEnterGate* gate : gates) gate->runnerLevelGenerator = &generator;
    for (GameObject* sign : gateLevels) {
        if (sign) sign->SetActive(false);
    }
    const int level = generator.LevelNumber();
    if (level >= 0 && level < static_cast<int>(gateLevels.size()) && gateLevels[level]) {
        gateLevels[level]->SetActive(true);
    }
}

void StartRunnerLevelIsland::OnEnable() {
    ResourceContainer* stack = Player::IdleStack();
    if (!stack) return;
    stack_ = Ref<ResourceContainer>(stack);
    connection_ = stack->OnStackListUpdated.Add([this] { OnStackListUpdated(); });
    OnStackListUpdated();  // an island made while the player carries something starts with its door shut
}

void StartRunnerLevelIsland::OnDisable() {
    if (ResourceContainer* stack = stack_.get()) stack->OnStackListUpdated.Remove(connection_);
    stack_ = {};
}

void StartRunnerLevelIsland::OnStackListUpdated() {
    const ResourceContainer* stack = stack_.get();
    if (!stack) return;
    const bool carrying = stack->BoxCount() > 0;
    if (carrying == _isDoorClose) return;
    _isDoorClose = carrying;
    if (garageCollider) garageCollider->SetEnabled(carrying);
    if (garageGateModel) {
        KillTweens(garageGateModel);  // a door still closing turns round at once
        Vec3 scale = garageGateModel->localScale();
        scale.y = carrying ? 1.0f : 0.0f;
        TweenScale(*garageGateModel, scale, kDoorDuration);
    }
}

}  // namespace gy
