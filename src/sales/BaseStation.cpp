/*
 * Runs a repeating timer from enable to disable.
 */
#include "sales/BaseStation.h"

#include "frame/Timer.h"
#include "platform/scene/Transform.h"
#include "production/RectangeSpawnArea.h"

namespace gy {

// Enabling and disabling must build the same key, or the stop would miss the running timer.
std::string BaseStation::TimerId() const { return std::to_string(transform().GetInstanceID()); }

void BaseStation::OnEnable() {
    Timer::Create(
        [this] {
            if (rectSpawnArea) rectSpawnArea->GetRandomPosXZ();
        },
        moneySpawnInterval, TimerId(), -1, false);
}

void BaseStation::OnDisable() { Timer::StopTimer(TimerId()); }

}  // namespace gy
