#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/AutopilotLane.h"

namespace gy {
namespace {

using Mark = AutopilotLane::Mark;

constexpr float kObstacle = -100.0f;
constexpr float kCar = 3.0f;

struct Case {
    const char* what;
    std::vector<Mark> marks;
    float x;
    float lineBehind;
    float lo, hi;  // where the chosen lane must fall
};

TEST(AutopilotLane, SteersForWhatIsWorthTakingAndClearOfObstacles) {
    // The band is 0 ± 4; the vehicle at z 0, marks ahead along +Z.
    const Case cases[] = {
        {"nothing ahead: straight on", {}, 1.0f, 0.0f, 1.0f, 1.0f},
        {"a car to the left", {{-3.0f, 8.0f, 0.5f, kCar}}, 0.0f, 0.0f, -4.0f, -1.9f},
        {"an obstacle dead ahead: round it", {{0.0f, 8.0f, 1.0f, kObstacle}}, 0.0f, 0.0f, -4.0f, -1.6f},
        {"a car behind an obstacle is not worth the crash",
         {{2.0f, 6.0f, 1.0f, kObstacle}, {2.0f, 12.0f, 0.5f, kCar}},
         0.0f, 0.0f, -4.0f, 0.4f},
        {"a car past the obstacle's end is", {{0.0f, 5.0f, 1.5f, kObstacle}, {3.0f, 5.0f, 0.5f, kCar}},
         0.0f, 0.0f, 2.5f, 4.0f},
        {"an obstacle beside the line of cars keeps it from swinging across",
         {{-2.0f, -3.0f, 0.5f, kObstacle}, {-3.5f, 10.0f, 0.5f, kCar}},
         0.0f, 6.0f, -1.0f, 1.0f},
        {"past the line's end, it may", {{-2.0f, -8.0f, 0.5f, kObstacle}, {-3.5f, 10.0f, 0.5f, kCar}},
         0.0f, 6.0f, -4.0f, -2.4f},
        {"a mark beyond the band's edge is chased only to the edge", {{7.0f, 10.0f, 3.5f, kCar}}, 0.0f, 0.0f,
         2.4f, 4.0f},
        {"a vehicle pushed past the edge comes back inside", {}, 6.0f, 0.0f, 4.0f, 4.0f},
    };
    for (const Case& c : cases) {
        AutopilotLane::Track track;
        track.lineBehind = c.lineBehind;
        const float lane = AutopilotLane::Choose(c.marks, c.x, 0.0f, track);
        EXPECT_GE(lane, c.lo - 1e-4f) << c.what;
        EXPECT_LE(lane, c.hi + 1e-4f) << c.what;
    }
}

TEST(AutopilotLane, AnObstacleTooNearToSteerRoundMakesNoLaneBetterThanAnother) {
    // Two units ahead the vehicle gets barely a unit across: every lane meets the wide obstacle, so it
    // keeps its lane rather than dragging the line through more of it.
    const std::vector<Mark> marks{{0.0f, 2.0f, 3.0f, kObstacle}};
    EXPECT_FLOAT_EQ(AutopilotLane::Choose(marks, 0.5f, 0.0f, AutopilotLane::Track{}), 0.5f);
}

}  // namespace
}  // namespace gy
