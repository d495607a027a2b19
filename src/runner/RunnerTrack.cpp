#include "runner/RunnerTrack.h"

namespace gy::RunnerTrack {

int LastPlayedLevelNumber() {
    return 0;
}

float PlayAreaPivotX() {
    return 0.0f;
}

bool HitObstacle(Collider& /*other*/) {
    return false;
}

}  // namespace gy::RunnerTrack
