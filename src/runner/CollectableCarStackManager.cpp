/*
 * Keeps the ordered list of cars that trails the vehicle: it grows, shrinks, is renumbered and is
 * swung along from here. Cars enter through Join and leave through Detach; neither renumbers, so
 * SetCarIndexes has to follow before a stored index is used again. Cars are added at once or by a
 * timed routine held in cor, which knocking cars off and the final delivery both stop first.
 * FixedUpdate then moves whatever is listed.
 */
#include "runner/CollectableCarStackManager.h"

#include <algorithm>
#include <string>

#include "frame/ObjectPooler.h"
#include "platform/core/Log.h"
#include "platform/core/Quat.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "runner/CarDropZone.h"
#include "runner/CollectableCar.h"
#include "runner/RunnerTrack.h"

namespace gy {

namespace {
constexpr float kSprinkSpread = 2.0f;  // either side of the track's centre line
constexpr float kSprinkAheadMin = 3.0f;
constexpr float kSprinkAheadMax = 6.0f;
constexpr float kSprinkY = 0.25f;
constexpr float kSprinkPower = 2.0f;
constexpr float kSprinkDuration = 0.4f;
constexpr float kLandPunchDuration = 0.24f;
}  // namespace

Vec3 CollectableCarStackManager::LastCarPos() const {
    // An empty list, as before Awake has joined the vehicle's car, falls back to this object's own
    // position.
    return _stackList.empty() ? transform().position() : _stackList.back()->transform().position();
}

bool CollectableCarStackManager::IsAdding() const {
    return cor.IsRunning();
}

void CollectableCarStackManager::SetCarIndexes() {
    for (std::size_t i = 0; i < _stackList.size(); ++i) _stackList[i]->SetStackIndex(static_cast<int>(i));
    // CarCount is the list size less one, so an empty list gives -1 and the label is held at 0.
    if (carCountText) carCountText->text = std::to_string(std::max(CarCount(), 0));
}

void CollectableCarStackManager::DoMexicanWave() {
    const std::size_t count = _stackList.size();
    for (std::size_t k = 0; k < count; ++k) {
        // k counts from the tail: with 5 entries and a rate of 40 the last car starts at 0 s and
        // the vehicle at 4 / 40 = 0.1 s.
        _stackList[count - 1 - k]->CollectAnimation(static_cast<float>(k) / mexicanWaveDelayRate);
    }
}

void CollectableCarStackManager::CollectCar(CollectableCar* car) {
    if (!car || car->BeingCarried()) return;
    Join(*car);
    SetCarIndexes();
    DoMexicanWave();
}

void CollectableCarStackManager::AddCar(int amount) {
    // The first car the pool cannot give ends the batch; those already joined stay and are
    // numbered below.
    for (int i = 0; i < amount && AppendPooledCar(); ++i) {
    }
    SetCarIndexes();
    DoMexicanWave();
}

void CollectableCarStackManager::AddCarAsync(int amount) {
    StopAdding();
    cor = StartCoroutine(AddCarRoutine(amount));
}

Routine CollectableCarStackManager::AddCarRoutine(int amount) {
    for (int i = 0; i < amount; ++i) {
        // The result is ignored here, so a failed spawn still uses up its turn and the loop goes
        // on to the next.
        AppendPooledCar();
        // Renumbering after each car, not at the end, keeps indexes right if the line is hit
        // between two additions.
        SetCarIndexes();
        co_await WaitRealtime{kAddInterval};
    }
    // Clearing the handle makes IsAdding false and leaves StopAdding nothing to stop.
    cor = {};
    DoMexicanWave();
}

void CollectableCarStackManager::RemoveAtFromLastIndexOfList(int index) {
    StopAdding();
    // The vehicle's own entry never leaves the line.
    index = std::max(index, 1);
    // Only the tail was hit. With no car carried the count is 0, so neither this test nor the loop
    // below does anything.
    if (index == CarCount()) {
        Detach(index)->Pop();
        SetCarIndexes();
        return;
    }
    // Walking from the tail means each removal leaves the lower indexes valid: 5 cars hit at 3
    // lose 5, 4, 3 and keep 1 and 2.
    for (int j = CarCount(); j >= index; --j) {
        CollectableCar* car = Detach(j);
        // Clearing the flag is what lets CollectCar accept this car again later.
        car->SetBeingCarried(false);
        SetCarIndexes();
        Sprink(*car);
    }
}

void CollectableCarStackManager::RecycleCarFromGivenIndexOfList(int index) {
    // Taking a car from the middle moves those behind it up one place, hence the renumbering
    // below.
    CollectableCar* car = Detach(index);
    if (!car) return;
    // On its way to the gate it is no longer part of the line: nothing it touches may act on it again.
    car->SetBeingCarried(false);
    if (car->carCollider) car->carCollider->SetEnabled(false);
    SetCarIndexes();
}

void CollectableCarStackManager::Sprink(CollectableCar& car) {
    Ref<Collider> collider(car.carCollider);
    // The collider stays off through the jump and the landing punch, 0.4 + 0.24 = 0.64 s, so the
    // car cannot be collected in the air.
    if (collider) collider->SetEnabled(false);
    Transform& body = car.transform();
    // The landing spot is measured from the car's own place: one knocked off at z = 10 comes down
    // between z = 13 and 16.
    const Vec3 target{RunnerTrack::PlayAreaPivotX() + Random::Range(-kSprinkSpread, kSprinkSpread), kSprinkY,
                      body.position().z + Random::Range(kSprinkAheadMin, kSprinkAheadMax)};
    Sequence::Create()
        .Append(TweenJump(body, target, kSprinkPower, 1, kSprinkDuration).SetEase(Ease::Linear))
        .Append(TweenPunchPosition(body, Vec3::up(), kLandPunchDuration, 1, 0.0f).SetEase(Ease::OutExpo))
        .AppendCallback([collider] {
            if (collider) collider->SetEnabled(true);
        })
        .SetTarget(&body);
}

void CollectableCarStackManager::DeliverCarriedCars(CarDropZone& dropZone) {
    StopAdding();
    const Vec3 point = dropZone.transform().position() + Vec3::up() * 1.5f;
    // Each call takes its car out of the line at once, so counting down keeps j valid. Of three
    // cars, 3 goes left, 2 right and 1 left.
    for (int j = CarCount(); j >= 1; --j) {
        const DropGateSide side = j % 2 == 1 ? DropGateSide::LEFT : DropGateSide::RIGHT;
        _stackList[static_cast<std::size_t>(j)]->SetCollectedByRecycleZone(&dropZone, side, point);
    }
}

void CollectableCarStackManager::Awake() {
    CollectableCar* own = stackPivot ? stackPivot->gameObject().GetComponent<CollectableCar>() : nullptr;
    if (!own) {
        Log::Warning("CollectableCarStackManager: stackPivot carries no CollectableCar");
        return;
    }
    // Marked carried so that the cars behind never take the vehicle for a loose car.
    Join(*own);
    SetCarIndexes();
}

void CollectableCarStackManager::FixedUpdate() {
    Swing(Time::fixedDeltaTime());
}

void CollectableCarStackManager::Swing(float dt) {
    if (_stackList.empty()) return;
    // Capped at 1 so that a long step lands on the target instead of passing it; speed 10 with a
    // 0.02 s step covers 0.2 of the way.
    const float t = std::min(smoothSpeed * dt, 1.0f);
    const Vec3 head = _stackList[0]->transform().position();
    const Vec3 s = stackDirection;
    // Runs front to back, so each car chases the place its predecessor has just moved to in this
    // same step.
    for (std::size_t i = 1; i < _stackList.size(); ++i) {
        const Transform& before = _stackList[i - 1]->transform();
        Transform& car = _stackList[i]->transform();
        const Vec3 p = before.position();
        // A direction with positive z holds every car at the vehicle's height, and one with
        // positive y at the vehicle's z. With (0, 0, -1) and distance 2 the target is simply 2
        // behind the car before.
        const Vec3 target{p.x + s.x * distance, s.z > 0.0f ? head.y : p.y + s.y * distance,
                          s.y > 0.0f ? head.z : p.z + s.z * distance};
        car.SetPositionAndRotation(Vec3::Slerp(car.position(), target, t),
                                   Quat::Slerp(car.rotation(), before.rotation(), t));
    }
}

void CollectableCarStackManager::StopAdding() {
    if (cor) StopCoroutine(cor);
    cor = {};
}

bool CollectableCarStackManager::AppendPooledCar() {
    ObjectPooler* pooler = ObjectPooler::Instance();
    // The new car starts on top of the last one; Swing then draws it out to its distance.
    GameObject* made = pooler ? pooler->Spawn(kPoolTag, LastCarPos(), Quat::identity()) : nullptr;
    CollectableCar* car = made ? made->GetComponent<CollectableCar>() : nullptr;
    if (!car) {
        Log::Debug("CollectableCar missing !");
        return false;
    }
    // A pool smaller than the line hands out a car that is still in it; it is not listed twice.
    if (car->BeingCarried()) return false;
    Join(*car);
    return true;
}

void CollectableCarStackManager::Join(CollectableCar& car) {
    car.SetBeingCarried(true);
    car.SetOnceCarriedByPlayer(true);
    _stackList.push_back(&car);
}

CollectableCar* CollectableCarStackManager::Detach(int index) {
    // Refusing index 0 is what keeps the vehicle's car in the line. The carried flag of a removed
    // car is left to the caller.
    if (index < 1 || index > CarCount()) return nullptr;
    CollectableCar* car = _stackList[static_cast<std::size_t>(index)];
    _stackList.erase(_stackList.begin() + index);
    return car;
}

}  // namespace gy
