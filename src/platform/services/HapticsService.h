#pragma once

#include <string_view>

namespace gy {

// The device's vibration motor. Kinds are named ("Selection", "SoftImpact", "HeavyImpact", ...); each back-end
// picks its own pattern per kind and plays unknown names as a light pulse.
class HapticsService {
public:
    virtual ~HapticsService() = default;

    // Opens the device (if any) for pulses; Release closes it again. Both may be called repeatedly.
    virtual void Initialize() = 0;
    virtual void Release() = 0;
    virtual void Play(std::string_view kind) = 0;
};

}  // namespace gy
