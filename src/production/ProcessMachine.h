#pragma once

#include <string>
#include <vector>

#include "carrying/CargoType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "production/ProcessingMachineType.h"

namespace gy {

class IMachineAnimation;
class ResourceItem;

// One machine of a line, with a trigger over the belt. Each item that rides in is advanced one model stage
// and, while canLockResource is set, held for animationTime; between items the machine keeps moving on its
// own every 2 × animationTime.
class ProcessMachine : public Component {
public:
    // Holds at once; more would only come from a trigger longer than the belt's queue spacing.
    static constexpr std::size_t kHoldsReserved = 4;

    float animationTime = 1.0f;  // seconds an item is held
    ResourceItem* currentResourcesItem = nullptr;  // the item that entered last
    ProcessingMachineType type = ProcessingMachineType::Press;
    bool canLockResource = true;

    // The animation on this object, looked up on first use; nullptr when the machine has none.
    IMachineAnimation* MachineAnimation();

    // Sets the hold time and restarts the idle motion at twice that interval.
    void SetAnimationTime(float time);
    // A machine nobody can see (its area still walled off) keeps still between items until woken; its hold
    // time is kept for then.
    void SetIdleMotionResting(bool resting);
    void SetCargoType(CargoType type);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

private:
    struct Hold {
        Ref<ResourceItem> item;
        float timeLeft;
    };
    static ResourceItem* ItemOf(const Collider& other);
    std::string IdleAnimationTimerId() const;
    void AdvanceModel(ResourceItem& item) const;
    void ReleaseFinishedHolds();

    IMachineAnimation* _machineAnimation = nullptr;
    bool idleMotionResting_ = false;
    // Each held item is released after its own hold, so an item that enters while another is still held
    // can never leave the first one stuck.
    std::vector<Hold> holds;
};

}  // namespace gy
