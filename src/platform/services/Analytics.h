#pragma once

#include "platform/services/AnalyticsService.h"

namespace gy {

// The analytics client as game code sees it: static calls on whichever client the app installed.
// With none installed, a private local client that keeps no file is made on first use, so tests and tools
// need no setup. Main thread only.
class Analytics {
public:
    // Installs the client to use (the caller keeps it alive while installed), or nullptr to detach; either
    // way the private client is dropped.
    static void Use(AnalyticsService* service);
    static AnalyticsService& Current();
};

}  // namespace gy
