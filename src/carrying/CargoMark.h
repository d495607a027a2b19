#pragma once

#include <vector>

#include "carrying/CargoType.h"
#include "platform/core/Vec2.h"

namespace gy {

// The shape shown beside each cargo colour, so that a player who cannot tell the hues apart can still
// sort boxes, lines and showrooms.
enum class CargoMark { Circle, Triangle, Square, Diamond, Star };

CargoMark GetMark(CargoType type);
// The mark's outline, points round the origin within the unit circle (x right, y away from the viewer
// of a floor mark, towards the top of a sign).
std::vector<Vec2> MarkOutline(CargoMark mark);
// The colour in words, as signs print it: "BLUE" … "RED". Unknown values read as green, like GetColor.
const char* GetColorName(CargoType type);

}  // namespace gy
