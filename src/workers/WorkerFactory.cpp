/*
 * Adds workers to a factory, either at once or after the display forklift has jumped to the spawn
 * point, and both ways end in AddSlaveAt. That step advances countStage, which picks the next
 * pickup point and decides when the display model disappears. The speed stage is kept apart from
 * the count and is pushed to the workers already listed. A player at the station opens and closes
 * the prompt through two trigger connections held from Start to OnDestroy.
 */
#include "workers/WorkerFactory.h"

#include <cmath>
#include <utility>

#include "carrying/PlayerInsideTrigger.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "workers/Forklift.h"

namespace gy {

void WorkerFactory::Start() {
    if (forkliftSpawnFakeModelTrail) forkliftSpawnFakeModelTrail->SetActive(false);
    // The jump shrinks the model, so its resting scale is read here and put back after each
    // purchase.
    if (forkliftSpawnFakeModel) fakeModelScale_ = forkliftSpawnFakeModel->transform().localScale();
    if (IsFull()) SetActiveFakeForkliftModel(false);
    if (playerInsideTrigger) {
        // OnDestroy disconnects from this remembered trigger, even if playerInsideTrigger has been
        // pointed elsewhere since.
        subscribedTrigger_ = playerInsideTrigger;
        enterConnection_ = playerInsideTrigger->OnEnterTrigger.Add([this] { OpenPrompt(); });
        exitConnection_ = playerInsideTrigger->OnExitTrigger.Add([this] { ClosePrompt(); });
    }
}

void WorkerFactory::OnDestroy() {
    if (PlayerInsideTrigger* trigger = subscribedTrigger_.get()) {
        trigger->OnEnterTrigger.Remove(enterConnection_);
        trigger->OnExitTrigger.Remove(exitConnection_);
    }
}

Vec3 WorkerFactory::SpawnPosition() const {
    const Vec3 origin = slaveSpawnTransform ? slaveSpawnTransform->position() : transform().position();
    Vec3 direction{Random::Range(-1.0f, 1.0f), 0.0f, Random::Range(-1.0f, 1.0f)};
    // A draw too close to zero has no usable direction, so +X stands in. Either way the worker
    // appears exactly kSpawnSpread from the origin, at the same height.
    direction = direction.magnitude() > 1e-4f ? direction.normalized() : Vec3{1.0f, 0.0f, 0.0f};
    return origin + direction * kSpawnSpread;
}

void WorkerFactory::InstantiateSlave() { AddSlaveAt(SpawnPosition()); }

void WorkerFactory::AddSlaveAt(Vec3 spawnPosition) {
    // The pickup point is chosen by the count before it is raised: worker n takes point n.
    if (Forklift* slave = SpawnSlave(spawnPosition, GetRandomResourceTransformPosition())) {
        slaves.push_back(slave);
        if (OnWorkerAdded.HasSubscribers()) OnWorkerAdded.Raise(*slave);
    }
    countStage = static_cast<FactoryStage>(static_cast<int>(countStage) + 1);
    if (IsFull()) SetActiveFakeForkliftModel(false);
}

void WorkerFactory::InstantiateSlaveWithAnim(std::function<void()> completion) {
    StartCoroutine(InstantiateSlaveWithAnimAsync(std::move(completion)));
}

Routine WorkerFactory::InstantiateSlaveWithAnimAsync(std::function<void()> completion) {
    // Drawn once and used twice: the model lands on the very spot where the real worker then
    // appears.
    const Vec3 spawnPosition = SpawnPosition();
    if (GameObject* fake = forkliftSpawnFakeModel) {
        Transform& model = fake->transform();
        const Vec3 restPosition = model.position();
        const Tween jump = TweenJump(model, spawnPosition, kJumpPower, kJumpCount, kJumpDuration)
                               .SetEase(Ease::OutCubic)
                               .OnStart([this, &model] {
                                   if (forkliftSpawnFakeModelTrail) forkliftSpawnFakeModelTrail->SetActive(true);
                                   TweenScale(model, kShrinkScale, kShrinkDuration).SetEase(Ease::OutCubic).SetId(kJumpTweenId);
                               });
        co_await jump;
        fake->SetActive(false);
        // The shrink must be stopped before the scale is reset, or a tween still running could
        // overwrite it. The model goes back to its place while inactive, so the return is not
        // seen.
        KillTweens(kJumpTweenId);
        model.SetLocalScale(fakeModelScale_);
        model.SetPosition(restPosition);
        if (forkliftSpawnFakeModelTrail) forkliftSpawnFakeModelTrail->SetActive(false);
        fake->SetActive(true);
    }
    AddSlaveAt(spawnPosition);
    // Runs after the worker has been counted, so the callback sees the new countStage.
    if (completion) completion();
}

void WorkerFactory::SetSlaveSpeed(FactoryStage stage) {
    speedStage = stage;
    const float speed = GetAgentSpeedFromCurrentStage();
    // Reaches only workers already in the list; RestoreWorkerFactories therefore sets the speed
    // after its spawn loop.
    for (Forklift* slave : slaves) slave->SetAgentSpeed(speed);
}

float WorkerFactory::GetAgentSpeedFromCurrentStage() const { return AgentSpeedAt(speedStage); }

float WorkerFactory::GetLoadedAgentSpeed() const { return GetAgentSpeedFromCurrentStage() * LoadedSpeedMultiplier(); }

Vec3 WorkerFactory::GetRandomResourceTransformPosition() const {
    if (slaveGetResourceTransformList.empty()) {
        Log::Debug("{}: no pickup points; its workers load where they appear", gameObject().name());
        return slaveSpawnTransform ? slaveSpawnTransform->position() : transform().position();
    }
    const auto count = static_cast<int>(slaveGetResourceTransformList.size());
    // Wraps round the list: with 3 points, stage 5 gives ((5 % 3) + 3) % 3 = 2. Adding count keeps
    // the index from going below zero.
    const int index = ((static_cast<int>(countStage) % count) + count) % count;
    return slaveGetResourceTransformList[static_cast<std::size_t>(index)]->position();
}

void WorkerFactory::SetActiveFakeForkliftModel(bool active) {
    if (!forkliftSpawnFakeModel) return;
    std::vector<MeshRenderer*> renderers;
    forkliftSpawnFakeModel->GetComponentsInChildren(renderers, true);
    // Hides the renderers and leaves the object active, so the jump's own SetActive calls do not
    // bring back the model of a full factory.
    for (MeshRenderer* renderer : renderers) renderer->SetEnabled(active);
}

}  // namespace gy
