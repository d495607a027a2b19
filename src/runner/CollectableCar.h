#pragma once

#include <vector>

#include "carrying/CargoType.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "runner/DropGateSide.h"

namespace gy {

class CarDropZone;
class Collider;
class Rigidbody;

// One car of the runner: loose on an island, carried in the line behind the vehicle, leaving for a drop
// gate, or gone. Its level is a cargo colour, shown by one model per level. The vehicle's own car heads the
// line and is never removed from it.
class CollectableCar : public Component {
public:
    static constexpr float kPulseScale = 1.5f;
    static constexpr float kPulseHalf = 0.15f;  // each way
    static constexpr float kRecycleScale = 0.2f;
    static constexpr float kRecycleDuration = 0.2f;

    CargoType cargoType = CargoType::BLUE;
    Transform* modelHolder = nullptr;  // scaled by the collect pulse
    Collider* carCollider = nullptr;
    std::vector<Transform*> carModels;  // index = level; exactly one is shown

    // Looked up on the car's object on first use.
    Rigidbody* Rb();
    int StackIndex() const { return _stackIndex; }
    void SetStackIndex(int index) { _stackIndex = index; }
    bool BeingCarried() const { return _beingCarried; }
    void SetBeingCarried(bool carried) { _beingCarried = carried; }
    bool OnceCarriedByPlayer() const { return _onceCarriedByPlayer; }
    void SetOnceCarriedByPlayer(bool once) { _onceCarriedByPlayer = once; }

    // Shows the model of `level` (a cargo colour's value); a level without a model shows none.
    void SetCarLevel(int level);
    // One level up, never past the number of the level being played nor past RED; pulses when it rises.
    void UpgradeCar();
    // After `delay` seconds the model swells and settles again.
    void CollectAnimation(float delay);
    // Leaves the line and vanishes: no longer carried, its object deactivated (and so reset).
    void Pop();
    // Taken by a drop gate: out of the line at once, then shrinks into `point` and becomes a box of its
    // colour on the zone's `side` band.
    void SetCollectedByRecycleZone(CarDropZone* dropZone, DropGateSide side, Vec3 point);
    // A fresh level-0 car again, as pooled cars must come back.
    void ResetCollectableCar();

    void OnDisable() override;

private:
    void ShowModel(int level);
    void TurnIntoBox(CarDropZone* dropZone, DropGateSide side);

    Rigidbody* _rb = nullptr;
    int _stackIndex = 0;
    bool _beingCarried = false;
    bool _onceCarriedByPlayer = false;
};

}  // namespace gy
