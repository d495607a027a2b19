#pragma once

#include "platform/services/BackendService.h"

namespace gy {

// The crash-and-analytics back-end as game code sees it: whichever the app installed, else a private local
// one made on first use. Install and detach on the main thread only.
class Backend {
public:
    static void Use(BackendService* service);
    static BackendService& Current();
};

}  // namespace gy
