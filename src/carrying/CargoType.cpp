/*
 * Maps a cargo type to its display colour; GREEN and values outside the enum share the return
 * after the switch.
 */
#include "carrying/CargoType.h"

namespace gy {

Color GetColor(CargoType type) {
    switch (type) {
        case CargoType::BLUE: return Color::blue();
        case CargoType::ORANGE: return Color::Hex(0xFFA100);
        case CargoType::YELLOW: return Color::yellow();
        case CargoType::RED: return Color::red();
        case CargoType::GREEN: break;
    }
    return Color::green();
}

}  // namespace gy
