/*
 * Heads for the last registered target until the player has entered it, then holds there for
 * kStayAfterArriving seconds, timed from the first call that sees the entry.
 */
#include "app/AutopilotTutorial.h"

#include "platform/core/Time.h"
#include "platform/scene/Transform.h"
#include "tutorial/OffScreenIndicator.h"
#include "tutorial/Target.h"

namespace gy {

std::optional<Vec3> AutopilotTutorial::Destination() {
    const OffScreenIndicator* screen = OffScreenIndicator::Instance();
    if (!screen || screen->RegisteredTargets().empty()) return std::nullopt;
    const Target* target = screen->RegisteredTargets().back();
    if (!target->hasPlayerEnteredOnce) return target->transform().position();
    // A different target restarts the timer; the same one keeps its start time.
    if (arrivedAt_ != target) {
        arrivedAt_ = target;
        arrivedAtTime_ = Time::time();
    }
    if (Time::time() < arrivedAtTime_ + kStayAfterArriving) return target->transform().position();
    return std::nullopt;
}

}  // namespace gy
