/*
 * Builds the spray motion once in Awake, head after head, and hands it to KeepMotion.
 */
#include "production/PainterAnimation.h"

#include "frame/TweenExtension.h"
#include "production/CargoMaterialSlots.h"

namespace gy {

void PainterAnimation::Awake() {
    Sequence spray = Sequence::Create();
    if (rend) {
        for (int head = 0; head < kSprayHeads; ++head) {
            // The joined fall shares the rise's start, so its delay must outlast the rise: with
            // animTime 1, up until 0.3, down from 0.31 to 0.51.
            spray.Append(TweenExtension::DOBlendShapeWeight(*rend, head, 0.0f, 100.0f, kRiseShare * animTime))
                .Join(TweenExtension::DOBlendShapeWeight(*rend, head, 100.0f, 0.0f, kFallShare * animTime)
                          .SetDelay(kFallDelayShare * animTime));
        }
    }
    KeepMotion(spray);
}

void PainterAnimation::Setup(CargoType type) { CargoMaterialSlots::Apply(rend, matIndex, type); }

}  // namespace gy
