#pragma once

#include "platform/services/HapticsService.h"

namespace gy {

// The haptics back-end as game code sees it. With none installed, a private SdlHaptics is made on first use.
// Main thread only.
class Haptics {
public:
    // Installs the back-end to use (the caller keeps it alive while installed), or nullptr to detach; either
    // way the private back-end is dropped.
    static void Use(HapticsService* service);
    static HapticsService& Current();
};

}  // namespace gy
