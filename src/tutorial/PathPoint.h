#pragma once

#include "platform/core/Vec2.h"

namespace gy {

class GameObject;

// One stop of a path hint: where it is, how fast the hand glides to it, and whether the hand presses there.
struct PathPoint {
    bool shouldFingerPress = false;
    GameObject* target = nullptr;
    float handSpeed = 1000.0f;  // canvas units a second
    Vec2 targetPos;             // worked out when the hint wakes
};

}  // namespace gy
