/*
 * Each item that enters the trigger starts the animation, has its model advanced and gets
 * StartProcess; with canLockResource set it then becomes a hold that Update counts down until
 * StopProcess. Apart from that, a repeating timer keyed by the transform's instance id plays the
 * same animation between items. Both paths share animationTime, and Update rests while the hold
 * list is empty.
 */
#include "production/ProcessMachine.h"

#include "carrying/Cargo.h"
#include "carrying/ResourceItem.h"
#include "frame/Timer.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "production/IMachineAnimation.h"

namespace gy {

IMachineAnimation* ProcessMachine::MachineAnimation() {
    if (!_machineAnimation) _machineAnimation = GetComponent<IMachineAnimation>();
    return _machineAnimation;
}

void ProcessMachine::Awake() { holds.reserve(kHoldsReserved); }

std::string ProcessMachine::IdleAnimationTimerId() const {
    return std::to_string(transform().GetInstanceID()) + "anim";
}

void ProcessMachine::SetAnimationTime(float time) {
    const std::string timerId = IdleAnimationTimerId();
    // The id is the same on each call, so stopping it first keeps one idle timer per machine. A
    // time of 0.6 gives an interval of 1.2 seconds.
    Timer::StopTimer(timerId);
    animationTime = time;
    // The new time is already stored, so a resting machine still holds items for it, and waking
    // can rebuild the timer from it.
    if (idleMotionResting_) return;
    Timer::Create(
        [this] {
            if (IMachineAnimation* animation = MachineAnimation()) animation->DoAnimation();
        },
        2.0f * time, timerId, -1, false);
}

void ProcessMachine::SetIdleMotionResting(bool resting) {
    idleMotionResting_ = resting;
    SetAnimationTime(animationTime);
}

void ProcessMachine::SetCargoType(CargoType cargoType) {
    if (IMachineAnimation* animation = MachineAnimation()) animation->Setup(cargoType);
}

void ProcessMachine::OnDestroy() {
    // The idle timer outlives nothing it calls into.
    Timer::StopTimer(IdleAnimationTimerId());
}

ResourceItem* ProcessMachine::ItemOf(const Collider& other) {
    // Items carried by a body are found on it; a body-less item (moved by code alone) owns its collider.
    if (Rigidbody* body = other.attachedRigidbody()) return body->GetComponent<ResourceItem>();
    return other.GetComponentInParent<ResourceItem>();
}

void ProcessMachine::OnTriggerEnter(Collider& other) {
    ResourceItem* item = ItemOf(other);
    // The same item entering twice in a row is processed once.
    if (!item || item == currentResourcesItem) return;
    currentResourcesItem = item;
    if (IMachineAnimation* animation = MachineAnimation()) animation->DoAnimation();
    AdvanceModel(*item);
    item->StartProcess();
    if (canLockResource) {
        holds.push_back({item, animationTime});
        // Update may have put itself to rest; without this the new hold would never count down.
        SetUpdateResting(false);
    } else {
        item->StopProcess();
    }
}

void ProcessMachine::AdvanceModel(ResourceItem& item) const {
    Cargo* cargo = item.Cargo1();
    if (!cargo) return;
    switch (type) {
        case ProcessingMachineType::Press:
            cargo->SwitchCargoToAlVehicle();
            break;
        case ProcessingMachineType::Wheel:
            cargo->OpenWheels();
            break;
        case ProcessingMachineType::ScaleUp:
            cargo->SwitchAlVehicleToScaleUp();
            break;
        case ProcessingMachineType::Paint:
            cargo->SwitchAlVehicleToPainted();
            break;
        // Washing leaves the model as it is; the animation and the hold still take place.
        case ProcessingMachineType::Wash:
            break;
    }
}

void ProcessMachine::Update() { ReleaseFinishedHolds(); }

void ProcessMachine::ReleaseFinishedHolds() {
    // Most machines stand idle most frames: they rest until the next item is held.
    if (holds.empty()) {
        SetUpdateResting(true);
        return;
    }
    const float dt = Time::deltaTime();
    // The index moves on only past holds that stay, because erasing shifts the next hold into slot
    // i. A hold of 0.5 s with frames of 0.2 s goes 0.3, 0.1, -0.1 and ends on the third frame.
    for (std::size_t i = 0; i < holds.size();) {
        Hold& hold = holds[i];
        hold.timeLeft -= dt;
        if (hold.timeLeft > 0.0f) {
            ++i;
            continue;
        }
        if (ResourceItem* item = hold.item.get()) item->StopProcess();
        holds.erase(holds.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace gy
