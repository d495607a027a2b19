#pragma once

#include <filesystem>
#include <optional>

#include "platform/services/RemoteConfigSystem.h"

namespace gy {

// The local back-end's file: one flat JSON object whose values are strings or numbers, e.g.
//   {"RateUsTimerDuration": 90, "Area1ConveyorBeltSpeedUpgrade": "100,200"}
class RemoteConfigFile {
public:
    // The values of `file`. Nothing when the file does not exist (a debug line) or is malformed (an error
    // line naming the file and what is wrong); a malformed file is never half used.
    static std::optional<RemoteConfigSystem::Values> Read(const std::filesystem::path& file);
};

}  // namespace gy
