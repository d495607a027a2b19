#pragma once

#include <memory>
#include <vector>

#include "carrying/CargoType.h"
#include "carrying/ICollectorAgent.h"
#include "platform/core/Signal.h"
#include "platform/core/Vec3.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace gy {

class GameObject;
class MeshRenderer;
class NavAgent;
class ResourceContainer;
class WorkerFactory;
struct Material;

// What every worker shares: a forklift on the navigation mesh shuttling between its pickup point
// (startPosition) and its delivery point (endPosition), one short trip routine at a time, with the looks
// that follow the player (see-through while the player's vehicle touches it) and the hidden areas. The
// kinds of worker say what happens on arrival and what their touch picks up.
class Forklift : public Component, public ICollectorAgent {
public:
    static constexpr float kArrivalDistance = 0.11f;
    // Workers sent to one spot (a drop zone's centre) jam round it, each held off by the others. One that
    // has got no closer than kProgressStep for kStallSeconds while this near its spot has arrived as well
    // as it can: it stands in the zone, and leaving makes room for the next.
    static constexpr float kCrowdedArrivalDistance = 1.5f;
    static constexpr float kProgressStep = 0.25f;
    static constexpr float kStallSeconds = 0.3f;
    // Held off this long anywhere (a crowd round the spot, the player's vehicle parked in the way), a
    // worker turns back as if it had arrived: a load it could not bring stays aboard for the next trip.
    static constexpr float kGiveUpSeconds = 3.0f;
    // The wait at each end drifts by up to this much from trip to trip, so workers fall out of step.
    static constexpr float kWaitJitter = 0.05f;
    static constexpr float kGrowDuration = 0.3f;

    std::vector<GameObject*> forkliftModels;  // one per CargoType, in enumeration order
    GameObject* cachedForkliftModel = nullptr;
    GameObject* trailParticlesHolder = nullptr;
    GameObject* smokeExplosionParticle = nullptr;
    GameObject* arrowIndicator = nullptr;
    std::shared_ptr<Material> fadedForkliftMaterial;
    std::vector<std::vector<std::shared_ptr<Material>>> cachedMaterialsList;  // in slaveRenderers order
    std::vector<MeshRenderer*> slaveRenderers;
    ResourceContainer* resourceContainer = nullptr;
    NavAgent* agent = nullptr;
    Vec3 startPosition;
    Vec3 endPosition;
    Vec3 lastTargetDestination;
    bool hasReachedLastDestination = false;
    bool isVisible = true;
    bool isSetArrowVisibilityAllowed = false;
    float waitTimeOnDestinationReached = 0.2f;
    int currentLoadedCargoIndex = 0;
    Signal<> OnReachedDestination;
    Signal<> OnEnteredDropZone;
    Signal<> OnExitedDropZone;

    void SetDestination(Vec3 destination);
    void SetStartPosition(Vec3 position) { startPosition = position; }
    void SetEndPosition(Vec3 position) { endPosition = position; }
    void SetAgentSpeed(float speed);
    ResourceContainer* GetContainer() override { return resourceContainer; }
    // To the delivery point when carrying, else to the pickup point; raises OnReachedDestination on arrival
    // after the short wait.
    Routine StartTaskAsync();

    void FadeOut();
    void FadeIn();
    void Disappear();
    void Appear();
    void SetArrowIndicatorVisibility(bool active);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    virtual bool IsCarrying() const = 0;
    virtual void DoSomethingOnReachedDestination() = 0;
    // A touch of something that is neither the player, a drop zone nor a hidden area.
    virtual void OnTouched(Collider&) {}
    virtual WorkerFactory* Factory() const = 0;

    // The start every kind of worker makes: the model of `modelType`, the first trip, the smoke, the grow.
    void StartWorking(CargoType modelType);
    bool IsAt(Vec3 point) const { return lastTargetDestination == point; }
    void DriveLoaded(bool loaded);
    void JitterWaitTime();
    void RestartSmoke();

private:
    void SetRenderersEnabled(bool enabled);

    void CountTakenLoads();

    Vec3 arrivalPoint_;  // where on the mesh the last destination is reached
    bool arrivedNear_ = false;  // the last arrival was close to the spot, not a give-up on the way
    int carriedCount_ = 0;
    float closestDistance_ = 0.0f;  // since the last progress
    float stalledSeconds_ = 0.0f;
    int hiddenAreasTouching_ = 0;
    SignalConnection arrivalConnection_ = 0;
    SignalConnection stackConnection_ = 0;
};

}  // namespace gy
