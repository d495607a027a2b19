#pragma once

#include <vector>

namespace gy {

// Where on the track the bot steers: of the lanes across the band, the one whose path ahead gains the most.
// The track runs along +Z from the vehicle; what lies ahead is a list of marks, each worth something when
// the vehicle (and the line of cars behind it, which follows its lane) passes through it: a loose car or a
// good gate a little, an obstacle a great loss. Nearer marks count more; a lane across an obstacle that is
// too near to steer round, or one that swings the line of cars into an obstacle beside it, is as bad as
// driving into it.
class AutopilotLane {
public:
    struct Mark {
        float x = 0.0f;
        float z = 0.0f;
        float halfWidth = 0.5f;  // across the track
        float value = 0.0f;      // > 0 worth taking, < 0 to keep clear of
    };
    struct Track {
        float centre = 0.0f;            // the band's middle (world X)
        float border = 4.0f;            // half its width
        float vehicleHalfWidth = 0.6f;  // with a little room to spare
        float lookAhead = 18.0f;        // how far ahead marks count
        float lineBehind = 0.0f;        // how far back the line of cars reaches
        // Sideways speed over forward speed when steering hard: how far across the vehicle gets per unit ahead.
        float sidewaysPerForward = 0.6f;
    };
    static constexpr int kLaneCount = 17;

    // The lane (world X) to steer for from (x, z).
    static float Choose(const std::vector<Mark>& marks, float x, float z, const Track& track);
};

}  // namespace gy
