#pragma once

#include <string_view>

#include "platform/services/HapticsService.h"

struct _SDL_Haptic;

namespace gy {

// Rumbles the first SDL haptic device. Where there is none (desktops, headless runs) each pulse becomes a
// debug line "Haptic <kind>" instead, so what the game asked for stays visible.
class SdlHaptics : public HapticsService {
public:
    SdlHaptics() = default;
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void Initialize() override;
    void Release() override;
    void Play(std::string_view kind) override;

    bool hasDevice() const { return device_ != nullptr; }

private:
    _SDL_Haptic* device_ = nullptr;
    bool subsystemStarted_ = false;
};

}  // namespace gy
