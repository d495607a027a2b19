#pragma once

#include <vector>

#include "carrying/CargoType.h"

namespace gy {

class MeshRenderer;

// Paints chosen material slots of a machine's renderer in the line's colour (the scene's material of that
// cargo kind, from the conveyor machine manager).
class CargoMaterialSlots {
public:
    static void Apply(MeshRenderer* renderer, const std::vector<int>& slots, CargoType type);
};

}  // namespace gy
