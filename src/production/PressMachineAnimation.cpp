/*
 * Builds the press stroke once in Awake and hands it to KeepMotion.
 */
#include "production/PressMachineAnimation.h"

#include "frame/TweenExtension.h"
#include "production/CargoMaterialSlots.h"

namespace gy {

void PressMachineAnimation::Awake() {
    Sequence press = Sequence::Create();
    if (skinnedMesh) {
        // The two halves run one after the other: with animTime 0.3, down for 0.15 and up for
        // 0.15.
        press.Append(TweenExtension::DOBlendShapeWeight(*skinnedMesh, 0, 0.0f, 100.0f, 0.5f * animTime))
            .Append(TweenExtension::DOBlendShapeWeight(*skinnedMesh, 0, 100.0f, 0.0f, 0.5f * animTime));
    }
    KeepMotion(press);
}

void PressMachineAnimation::Setup(CargoType type) { CargoMaterialSlots::Apply(skinnedMesh, matIndex, type); }

}  // namespace gy
