#include "app/AutopilotLane.h"

#include <algorithm>
#include <cmath>

namespace gy {

namespace {

// Staying put is worth a little, so the bot does not weave between lanes of the same worth.
constexpr float kCostPerUnitAcross = 0.05f;

bool Overlaps(float lo, float hi, const AutopilotLane::Mark& mark, float halfWidth) {
    return hi > mark.x - mark.halfWidth - halfWidth && lo < mark.x + mark.halfWidth + halfWidth;
}

float LaneWorth(const std::vector<AutopilotLane::Mark>& marks, float from, float lane, float z,
                const AutopilotLane::Track& track) {
    float worth = -kCostPerUnitAcross * std::fabs(lane - from);
    for (const AutopilotLane::Mark& mark : marks) {
        const float ahead = mark.z - z;
        if (ahead > track.lookAhead) continue;
        bool hit = false;
        if (ahead < 0.0f) {
            // Beside the line of cars: only a loss, and only when the line would be swung across it.
            if (mark.value >= 0.0f || ahead < -track.lineBehind) continue;
            hit = Overlaps(std::min(from, lane), std::max(from, lane), mark, track.vehicleHalfWidth);
        } else {
            // Where the vehicle can be by the time it reaches the mark, steering hard from `from` to `lane`.
            const float reach = ahead * track.sidewaysPerForward;
            const float there = from + std::clamp(lane - from, -reach, reach);
            // The cars behind pass the mark on the rest of the way to the lane.
            hit = mark.value < 0.0f
                      ? Overlaps(std::min(there, lane), std::max(there, lane), mark, track.vehicleHalfWidth)
                      : Overlaps(there, there, mark, track.vehicleHalfWidth);
        }
        if (!hit) continue;
        const float nearness = 1.0f - 0.5f * std::max(ahead, 0.0f) / track.lookAhead;
        worth += mark.value * nearness;
    }
    return worth;
}

}  // namespace

float AutopilotLane::Choose(const std::vector<Mark>& marks, float x, float z, const Track& track) {
    const float from = std::clamp(x, track.centre - track.border, track.centre + track.border);
    float best = from;
    float bestWorth = LaneWorth(marks, from, from, z, track);
    for (int i = 0; i < kLaneCount; ++i) {
        const float lane = track.centre - track.border +
                           2.0f * track.border * static_cast<float>(i) / static_cast<float>(kLaneCount - 1);
        const float worth = LaneWorth(marks, from, lane, z, track);
        if (worth > bestWorth) {
            best = lane;
            bestWorth = worth;
        }
    }
    return best;
}

}  // namespace gy
