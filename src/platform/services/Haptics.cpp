#include "platform/services/Haptics.h"

#include <memory>

#include "platform/services/SdlHaptics.h"

namespace gy {

namespace {
HapticsService* installed = nullptr;
std::unique_ptr<SdlHaptics> fallback;
}  // namespace

void Haptics::Use(HapticsService* service) {
    installed = service;
    fallback.reset();
}

HapticsService& Haptics::Current() {
    if (installed) return *installed;
    if (!fallback) fallback = std::make_unique<SdlHaptics>();
    return *fallback;
}

}  // namespace gy
