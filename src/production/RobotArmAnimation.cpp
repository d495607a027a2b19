/*
 * Passes a start on to the animator's trigger and a cargo type on to one material slot.
 */
#include "production/RobotArmAnimation.h"

#include "platform/render/Animator.h"
#include "production/CargoMaterialSlots.h"

namespace gy {

void RobotArmAnimation::DoAnimation() {
    if (animator) animator->SetTrigger("Produce");
}

void RobotArmAnimation::Setup(CargoType type) { CargoMaterialSlots::Apply(meshRenderer, {matIndex}, type); }

}  // namespace gy
