/*
 * Forwards the static Haptics calls to one shared slot, constructed on first use, whose factory
 * supplies an SdlHaptics when a fallback is needed.
 */
#include "platform/services/Haptics.h"

#include "platform/core/ServiceSlot.h"
#include "platform/services/SdlHaptics.h"

namespace gy {

namespace {
ServiceSlot<HapticsService>& Slot() {
    static ServiceSlot<HapticsService> slot(
        [] { return std::unique_ptr<HapticsService>(std::make_unique<SdlHaptics>()); });
    return slot;
}
}  // namespace

void Haptics::Use(HapticsService* service) { Slot().Use(service); }

HapticsService& Haptics::Current() { return Slot().Current(); }

}  // namespace gy
