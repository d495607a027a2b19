/*
 * Builds the shake sequence once in Awake and hands it to KeepMotion; Setup recolours the chosen
 * material slots for the cargo type.
 */
#include "production/BodyMachineAnimation.h"

#include "platform/tween/TransformTweens.h"
#include "production/CargoMaterialSlots.h"

namespace gy {

void BodyMachineAnimation::Awake() {
    // Created even without a model, so KeepMotion then receives an empty sequence.
    Sequence shake = Sequence::Create();
    if (model) {
        shake.Append(TweenShakeScale(*model, animTime, Vec3::one() * kShakeStrength, kShakeVibrato, kShakeRandomness,
                                     true));
    }
    KeepMotion(shake);
}

void BodyMachineAnimation::Setup(CargoType type) { CargoMaterialSlots::Apply(meshRenderer, matIndex, type); }

}  // namespace gy
