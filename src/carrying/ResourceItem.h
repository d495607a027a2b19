#pragma once

#include "carrying/CargoType.h"
#include "frame/IRecyclable.h"
#include "platform/core/Signal.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/NearBoxes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace gy {

class Cargo;
class Collider;

// One thing the economy moves: a box of a colour that the line turns into a car. Whoever holds it at the
// moment (a carrier's stack, a zone, a belt, a parking spot, a showroom) drives it through these operations.
class ResourceItem : public Component, public IRecyclable {
public:
    static constexpr float kScale = 0.3f;
    // The belt's spacing ray: from this far above the item, this far ahead.
    static constexpr float kBeltRayHeight = 0.2f;
    static constexpr float kBeltRayLength = 0.7f;

    Cargo* cargo = nullptr;
    // Sits on a child object that is switched on and off.
    Collider* col = nullptr;
    // On a belt: nothing blocks the way ahead. In a stack: a finished car taken from parking.
    bool canMove = false;
    LayerMask layerMask;  // "ConveyorItem"
    bool isBelt = false;  // set through SetBelt, which wakes the item's look-out
    bool isProcess = false;
    CargoType currentType = CargoType::BLUE;
    bool isPickable = false;
    // One-shot: cleared right after they are raised.
    Signal<> OnCarPicked;
    Signal<> OnItemPicked;

    bool CanMove() const { return canMove; }
    bool IsProcess() const { return isProcess; }
    Cargo* Cargo1() const { return cargo; }
    CargoType CurrentType() const { return currentType; }
    bool IsInPark() const { return isInPark; }
    bool IsPickable() const { return isPickable; }

    void SetCargoType(CargoType type);
    void SetBelt();
    void StartProcess() { isProcess = true; }
    void StopProcess() { isProcess = false; }
    void SetParkingArea();
    void SetShowRoom();
    void SetCarPicked();
    void SetPickable();
    void SetPicked();
    // Shows or hides the metal cube only.
    void SetVisibility(bool active);

    void Awake() override;
    // Back from a sold car to a new box: the flags play set and whoever listened are gone.
    void OnRecycled() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool isInPark = false;  // read through IsInPark; set as the car parks and leaves
    // What the spacing ray met last, if anything: a queue stands behind the same item for many frames.
    Ref<Collider> blocker_;
    // What the world holds round the spacing ray: an item in a queue or in a machine casts from one spot for
    // many frames, and a riding one from about the same spot for dozens.
    NearBoxes rayNear_;

    void ResetItem();
    void SetColliderActive(bool active);
    void SetColliderTrigger(bool trigger);
    static void RaiseOnce(Signal<>& signal);
};

}  // namespace gy
