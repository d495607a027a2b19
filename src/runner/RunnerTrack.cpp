/*
 * Small lookups that spare callers the null checks on the level manager, plus the passing of a
 * car's contact to an obstacle.
 */
#include "runner/RunnerTrack.h"

#include "platform/scene/GameObject.h"
#include "runner/ColliderBody.h"
#include "runner/RunnerLevelGenerator.h"
#include "runner/RunnerLevelGeneratorManager.h"
#include "runner/RunnerStationaryObstacle.h"

namespace gy::RunnerTrack {

// A result of 0 can mean that no level was played yet or that the level's number is 0.
int LastPlayedLevelNumber() {
    RunnerLevelGeneratorManager* manager = RunnerLevelGeneratorManager::Instance();
    RunnerLevelGenerator* level = manager ? manager->LastPlayedLevel() : nullptr;
    return level ? level->LevelNumber() : 0;
}

float PlayAreaPivotX() {
    RunnerLevelGeneratorManager* manager = RunnerLevelGeneratorManager::Instance();
    Transform* pivot = manager ? manager->RunnerEndPivotPoint() : nullptr;
    return pivot ? pivot->position().x : 0.0f;
}

// The result says whether an obstacle was found on the collider's body, even if its type gives no
// response to a car.
bool HitObstacle(Collider& other) {
    auto* obstacle = BodyOf(other).GetComponent<RunnerStationaryObstacle>();
    if (obstacle) obstacle->HitCollectableCar();
    return obstacle != nullptr;
}

}  // namespace gy::RunnerTrack
