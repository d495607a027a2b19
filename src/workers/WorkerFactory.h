#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/core/Vec3.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "progression/FactoryStage.h"
#include "progression/IWorkerFactory.h"

namespace gy {

class Forklift;
class GameObject;
class PlayerInsideTrigger;
class Transform;

// What both kinds of worker factory share: the workers bought so far (one per count stage, up to the last
// stage), where they appear and where each fetches its first load, their speed stage, the display forklift
// that stands at the station while another worker can be bought, and the station that opens the prompt.
class WorkerFactory : public Component, public IWorkerFactory {
public:
    static constexpr float kSpawnSpread = 0.5f;
    static constexpr float kJumpPower = 1.0f;
    static constexpr int kJumpCount = 1;
    static constexpr float kJumpDuration = 0.3f;
    static constexpr float kShrinkScale = 0.1f;
    static constexpr float kShrinkDuration = 0.25f;
    static constexpr const char* kJumpTweenId = "JumpID";

    std::vector<Transform*> slaveGetResourceTransformList;  // pickup points: worker n gets point n mod size
    FactoryStage speedStage = FactoryStage::Stage0;
    FactoryStage countStage = FactoryStage::Stage0;  // workers spawned so far
    Transform* slaveSpawnTransform = nullptr;
    PlayerInsideTrigger* playerInsideTrigger = nullptr;
    GameObject* forkliftSpawnFakeModel = nullptr;
    GameObject* forkliftSpawnFakeModelTrail = nullptr;
    int levelId = 1;
    std::vector<Forklift*> slaves;
    // For whoever keeps count of the workers' work: a worker joined, one made it to its delivery point with
    // its load, and items were taken out of a worker's stack.
    Signal<Forklift&> OnWorkerAdded;
    Signal<Forklift&> OnTripCompleted;
    Signal<int> OnLoadsTaken;

    int LevelId() const { return levelId; }

    // One more worker at once (a restored one), or with the display forklift's jump (a bought one).
    void InstantiateSlave();
    Routine InstantiateSlaveWithAnimAsync(std::function<void()> completion);
    void InstantiateSlaveWithAnim(std::function<void()> completion);
    void SetSlaveSpeed(FactoryStage stage) override;
    void SpawnWorker(std::function<void()> onSpawned) override { InstantiateSlaveWithAnim(std::move(onSpawned)); }
    float GetAgentSpeedFromCurrentStage() const;
    float GetLoadedAgentSpeed() const;
    Vec3 GetRandomResourceTransformPosition() const;
    void SetActiveFakeForkliftModel(bool active);
    bool IsFull() const { return static_cast<int>(countStage) >= MaxCountStage(); }

    void Start() override;
    void OnDestroy() override;

protected:
    virtual float AgentSpeedAt(FactoryStage stage) const = 0;
    virtual float LoadedSpeedMultiplier() const = 0;
    virtual int MaxCountStage() const = 0;
    // Instantiates a worker of this factory's kind at `spawnPosition` heading first for `pickupPoint`.
    virtual Forklift* SpawnSlave(Vec3 spawnPosition, Vec3 pickupPoint) = 0;
    virtual void OpenPrompt() = 0;
    virtual void ClosePrompt() = 0;

private:
    Vec3 SpawnPosition() const;
    void AddSlaveAt(Vec3 spawnPosition);

    Vec3 fakeModelScale_ = Vec3::one();
    Ref<PlayerInsideTrigger> subscribedTrigger_;
    SignalConnection enterConnection_ = 0;
    SignalConnection exitConnection_ = 0;
};

}  // namespace gy
