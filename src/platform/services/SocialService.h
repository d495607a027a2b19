#pragma once

#include <functional>

namespace gy {

// The social SDK the game announces itself to: it is initialised once per launch, and each activation of
// the app is reported to it. Main thread only.
class SocialService {
public:
    virtual ~SocialService() = default;

    virtual bool IsInitialized() const = 0;
    // Calls `onInitialized` once the attempt has ended; IsInitialized() then tells whether it worked.
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace gy
