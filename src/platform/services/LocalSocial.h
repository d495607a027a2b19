#pragma once

#include "platform/services/SocialService.h"

namespace gy {

// The social SDK of desktop and test runs: it initialises at once, and counts the activations it hears.
class LocalSocial : public SocialService {
public:
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitialized) override;
    void ActivateApp() override { ++activations_; }

    int activations() const { return activations_; }

private:
    bool initialized_ = false;
    int activations_ = 0;
};

}  // namespace gy
