#pragma once

#include "platform/services/SocialService.h"

namespace gy {

// The social SDK as game code sees it: whichever the app installed, else a private local one made on first
// use. Main thread only.
class Social {
public:
    static void Use(SocialService* service);
    static SocialService& Current();
};

}  // namespace gy
