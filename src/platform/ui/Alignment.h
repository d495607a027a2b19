#pragma once

namespace gy {

// Where content sits in its rectangle: upper / middle / lower × left / centre / right.
enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0 at the left, 0.5 in the centre, 1 at the right.
inline float AlignmentX(Alignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 1 at the top, 0.5 in the middle, 0 at the bottom.
inline float AlignmentY(Alignment a) { return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace gy
