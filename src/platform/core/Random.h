#pragma once

#include <cstdint>

#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

namespace gy {

// The one engine-wide random generator. Deterministic for a seed on every platform (no std distributions).
class Random {
public:
    static void InitState(std::uint64_t seed);
    // Integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // Float in [min, max], both ends included.
    static float Range(float min, float max);
    // Float in [0, 1], both ends included.
    static float value();
    static Vec2 insideUnitCircle();
    static Vec3 insideUnitSphere();
    static Vec3 onUnitSphere();
    static std::uint32_t NextUInt();
};

}  // namespace gy
