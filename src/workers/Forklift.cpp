/*
 * Drives a worker's trip cycle. StartTaskAsync picks a target, Update watches the distance and
 * sets hasReachedLastDestination, and the routine then waits and raises OnReachedDestination. The
 * listener added in OnEnable passes that to the subclass and reports completed deliveries to the
 * factory. Trigger contacts separately control the faded materials and the hiding of the worker.
 */
#include "workers/Forklift.h"

#include <cmath>

#include "carrying/Player.h"
#include "carrying/ResourceContainer.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "production/DropZone.h"
#include "workers/NPCDisappearVFXArea.h"
#include "workers/WorkerFactory.h"

namespace gy {

namespace {
// A destination off the mesh (inside a machine's footprint, say) is reached at the nearest mesh point.
constexpr float kMeshReach = 1000.0f;

// Height is left out, so a vertical offset between the worker and the mesh cannot prevent an
// arrival.
float GroundDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
}  // namespace

void Forklift::Awake() {
    agent = GetComponent<NavAgent>();
    resourceContainer = GetComponentInChildren<ResourceContainer>(true);
    slaveRenderers.clear();
    gameObject().GetComponentsInChildren(slaveRenderers, true);
    cachedMaterialsList.clear();
    cachedMaterialsList.reserve(slaveRenderers.size());
    for (MeshRenderer* renderer : slaveRenderers) cachedMaterialsList.push_back(renderer->materials);
    JitterWaitTime();
}

void Forklift::OnEnable() {
    arrivalConnection_ = OnReachedDestination.Add([this] {
        // A trip counts once the load got to where it goes, not when the worker gave up on the way.
        const bool delivered = IsCarrying() && IsAt(endPosition) && arrivedNear_;
        // Must follow the computation of `delivered`: the subclass may change the load state here
        // and start a trip, and SetDestination resets arrivedNear_.
        DoSomethingOnReachedDestination();
        WorkerFactory* factory = Factory();
        if (delivered && factory && factory->OnTripCompleted.HasSubscribers()) factory->OnTripCompleted.Raise(*this);
    });
    if (resourceContainer) {
        // Takes the current stack as the baseline, so changes made while disabled are not reported
        // as loads taken.
        carriedCount_ = resourceContainer->BoxCount();
        stackConnection_ = resourceContainer->OnStackListUpdated.Add([this] { CountTakenLoads(); });
    }
}

void Forklift::OnDisable() {
    OnReachedDestination.Remove(arrivalConnection_);
    if (resourceContainer) resourceContainer->OnStackListUpdated.Remove(stackConnection_);
}

void Forklift::CountTakenLoads() {
    const int count = resourceContainer->BoxCount();
    // Going from 3 boxes to 1 gives 2 taken; a growing stack gives a negative number, which only
    // moves the baseline.
    const int taken = carriedCount_ - count;
    carriedCount_ = count;
    WorkerFactory* factory = Factory();
    if (taken > 0 && factory && factory->OnLoadsTaken.HasSubscribers()) factory->OnLoadsTaken.Raise(taken);
}

void Forklift::StartWorking(CargoType modelType) {
    // The enum value is used directly as an index; one past the end of the list hides every model
    // and leaves cachedForkliftModel null.
    const auto shown = static_cast<std::size_t>(modelType);
    for (std::size_t i = 0; i < forkliftModels.size(); ++i) {
        if (forkliftModels[i]) forkliftModels[i]->SetActive(i == shown);
    }
    cachedForkliftModel = shown < forkliftModels.size() ? forkliftModels[shown] : nullptr;
    StartCoroutine(StartTaskAsync());
    RestartSmoke();
    if (cachedForkliftModel) {
        Transform& model = cachedForkliftModel->transform();
        // Read before the scale is zeroed, because it is the size the tween grows back to.
        const Vec3 sceneScale = model.localScale();
        model.SetLocalScale(Vec3::zero());
        TweenScale(model, sceneScale, kGrowDuration).SetEase(Ease::InCubic);
    }
}

void Forklift::SetDestination(Vec3 destination) {
    lastTargetDestination = destination;
    hasReachedLastDestination = false;
    stalledSeconds_ = 0.0f;
    // Infinity makes the first Update count as progress at whatever distance the trip starts.
    closestDistance_ = Mathf::Infinity;
    // Used as it is when there is no NavWorld or no mesh point within reach.
    arrivalPoint_ = destination;
    arrivedNear_ = false;
    unsigned int polygon = 0;
    Vec3 onMesh;
    if (auto* nav = Engine::Current().FindSystem<NavWorld>(); nav && nav->NearestPoint(destination, kMeshReach, onMesh, polygon)) {
        arrivalPoint_ = onMesh;
    }
    if (agent) agent->SetDestination(destination);
}

void Forklift::SetAgentSpeed(float speed) {
    if (agent) agent->speed = speed;
}

void Forklift::DriveLoaded(bool loaded) {
    if (WorkerFactory* factory = Factory()) {
        SetAgentSpeed(loaded ? factory->GetLoadedAgentSpeed() : factory->GetAgentSpeedFromCurrentStage());
    }
}

void Forklift::JitterWaitTime() {
    // Each draw is centred on the previous result, not on a fixed base: from 0.2 the first lies
    // between 0.15 and 0.25, and the next spreads around that.
    waitTimeOnDestinationReached = Random::Range(waitTimeOnDestinationReached - kWaitJitter,
                                                 waitTimeOnDestinationReached + kWaitJitter);
}

Routine Forklift::StartTaskAsync() {
    // The end is chosen once, here, so the load state must be up to date before the routine is
    // started.
    SetDestination(IsCarrying() ? endPosition : startPosition);
    // Update sets this flag, so the trip advances only while the component is being updated.
    co_await Until([this] { return hasReachedLastDestination; });
    co_await Wait{waitTimeOnDestinationReached};
    OnReachedDestination.Raise();
}

void Forklift::Update() {
    if (hasReachedLastDestination) return;
    const float distance = GroundDistance(transform().position(), arrivalPoint_);
    // Progress is measured against the best distance so far: with a best of 2.0, reaching 1.8
    // still counts as stalled, while 1.7 resets the timer.
    if (distance < closestDistance_ - kProgressStep) {
        closestDistance_ = distance;
        stalledSeconds_ = 0.0f;
    } else {
        stalledSeconds_ += Time::deltaTime();
    }
    // A worker stalled 1.2 from its point settles after 0.3 seconds; one stalled 4.0 away holds on
    // for 3 seconds.
    const float enough = distance < kCrowdedArrivalDistance ? kStallSeconds : kGiveUpSeconds;
    if (distance < kArrivalDistance || stalledSeconds_ >= enough) {
        hasReachedLastDestination = true;
        // Stays false after giving up farther out, which keeps OnReachedDestination from being
        // counted as a delivery.
        arrivedNear_ = distance < kCrowdedArrivalDistance;
    }
}

void Forklift::OnTriggerEnter(Collider& other) {
    if (Player::IsPlayerBody(other)) {
        FadeOut();
    } else if (other.gameObject().GetComponent<DropZone>()) {
        if (OnEnteredDropZone.HasSubscribers()) OnEnteredDropZone.Raise();
    } else if (other.gameObject().GetComponent<NPCDisappearVFXArea>()) {
        // Only the step from 0 to 1 hides the worker; entering a second area just raises the count
        // to 2, without another burst of smoke.
        if (hiddenAreasTouching_++ == 0) Disappear();
    } else {
        OnTouched(other);
    }
}

void Forklift::OnTriggerExit(Collider& other) {
    if (Player::IsPlayerBody(other)) {
        FadeIn();
    } else if (other.gameObject().GetComponent<DropZone>()) {
        if (OnExitedDropZone.HasSubscribers()) OnExitedDropZone.Raise();
    } else if (other.gameObject().GetComponent<NPCDisappearVFXArea>()) {
        // Overlapping areas hide the worker until it has left the last of them.
        if (hiddenAreasTouching_ > 0 && --hiddenAreasTouching_ == 0) Appear();
    }
}

void Forklift::FadeOut() {
    if (!fadedForkliftMaterial) return;
    for (MeshRenderer* renderer : slaveRenderers) {
        for (auto& material : renderer->materials) material = fadedForkliftMaterial;
    }
}

void Forklift::FadeIn() {
    // Index i pairs a renderer with its own materials because Awake filled both lists in the same
    // order. Materials assigned after Awake are not in this snapshot and are overwritten.
    for (std::size_t i = 0; i < slaveRenderers.size() && i < cachedMaterialsList.size(); ++i) {
        slaveRenderers[i]->materials = cachedMaterialsList[i];
    }
}

void Forklift::Disappear() {
    isVisible = false;
    SetRenderersEnabled(false);
    if (resourceContainer) resourceContainer->SetResourcesVisibility(false);
    if (trailParticlesHolder) trailParticlesHolder->SetActive(false);
    SetArrowIndicatorVisibility(false);
    RestartSmoke();
}

void Forklift::Appear() {
    // Has to be set before the arrow call below, which shows the arrow only while isVisible is
    // true.
    isVisible = true;
    RestartSmoke();
    SetArrowIndicatorVisibility(true);
    if (resourceContainer) resourceContainer->SetResourcesVisibility(true);
    if (trailParticlesHolder) trailParticlesHolder->SetActive(true);
    SetRenderersEnabled(true);
}

void Forklift::SetArrowIndicatorVisibility(bool active) {
    if (!isSetArrowVisibilityAllowed || !arrowIndicator) return;
    arrowIndicator->SetActive(active && isVisible);
}

void Forklift::SetRenderersEnabled(bool enabled) {
    for (MeshRenderer* renderer : slaveRenderers) renderer->SetEnabled(enabled);
}

void Forklift::RestartSmoke() {
    if (!smokeExplosionParticle) return;
    // Switched off first so that the object is activated afresh even if it was still active from
    // the last burst.
    smokeExplosionParticle->SetActive(false);
    smokeExplosionParticle->SetActive(true);
}

}  // namespace gy
