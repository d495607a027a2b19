#pragma once

#include <optional>

#include "platform/core/Vec3.h"

namespace gy {

class Target;

// How the autopilot follows the tutorial as a new player would: it looks only at what the screen points
// to (the targets the edge arrows follow), drives to the newest one, and stays a moment once there, as
// one does on arriving where an arrow led. Between arrows it has nothing to say.
class AutopilotTutorial {
public:
    // Long enough for a stand-and-wait zone under the target to complete its wait.
    static constexpr float kStayAfterArriving = 3.0f;

    // Where to go now for the tutorial, or nothing.
    std::optional<Vec3> Destination();

private:
    const Target* arrivedAt_ = nullptr;
    float arrivedAtTime_ = 0.0f;
};

}  // namespace gy
