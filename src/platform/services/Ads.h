#pragma once

#include "platform/services/AdsService.h"

namespace gy {

// The advertisement package as game code sees it: static calls on whichever package the app installed.
// With none installed, a private house-ad network that always has a video is made on first use, so tests
// need no setup. Main thread only.
class Ads {
public:
    // Installs the package to use (the caller keeps it alive while installed), or nullptr to detach.
    static void Use(AdsService* service);
    static AdsService& Current();
};

}  // namespace gy
