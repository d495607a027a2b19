#pragma once

#include "platform/tween/Tween.h"

namespace gy {

class PathDriver;

// A tween along way points, which can also steer the transform along its path.
class PathTween : public Tween {
public:
    PathTween(Tween tween, PathDriver* driver) : Tween(tween), driver_(driver) {}
    // Face the point `lookAhead` (a fraction of the path, e.g. 0.01) ahead while moving.
    PathTween SetLookAt(float lookAhead) const;

private:
    PathDriver* driver_;
};

}  // namespace gy
