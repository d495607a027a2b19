#include "carrying/CargoMark.h"

#include <cmath>

#include "platform/core/Mathf.h"

namespace gy {

namespace {

// Points on a circle starting straight up, so a triangle and a star stand on their feet.
std::vector<Vec2> Ring(int corners, float radius, float turn = 0.0f) {
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(corners));
    for (int i = 0; i < corners; ++i) {
        const float angle = Mathf::PI * 0.5f + turn + 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(corners);
        points.push_back({std::cos(angle) * radius, std::sin(angle) * radius});
    }
    return points;
}

}  // namespace

CargoMark GetMark(CargoType type) {
    switch (type) {
        case CargoType::BLUE: return CargoMark::Circle;
        case CargoType::ORANGE: return CargoMark::Square;
        case CargoType::YELLOW: return CargoMark::Diamond;
        case CargoType::RED: return CargoMark::Star;
        case CargoType::GREEN:
        default: return CargoMark::Triangle;
    }
}

std::vector<Vec2> MarkOutline(CargoMark mark) {
    switch (mark) {
        case CargoMark::Circle: return Ring(24, 0.85f);
        case CargoMark::Triangle: {
            // Lowered a little so its area sits in the middle rather than its corners.
            std::vector<Vec2> points = Ring(3, 0.9f);
            for (Vec2& p : points) p.y -= 0.12f;
            return points;
        }
        case CargoMark::Square: return Ring(4, 0.95f, Mathf::PI * 0.25f);
        case CargoMark::Diamond: {
            // Taller than wide, so it never reads as a square turned on a spinning box.
            std::vector<Vec2> points = Ring(4, 1.0f);
            for (Vec2& p : points) p.x *= 0.6f;
            return points;
        }
        case CargoMark::Star: {
            std::vector<Vec2> points;
            const std::vector<Vec2> tips = Ring(5, 1.0f);
            const std::vector<Vec2> dents = Ring(5, 0.42f, Mathf::PI / 5.0f);
            for (std::size_t i = 0; i < tips.size(); ++i) {
                points.push_back(tips[i]);
                points.push_back(dents[i]);
            }
            return points;
        }
    }
    return {};
}

const char* GetColorName(CargoType type) {
    switch (type) {
        case CargoType::BLUE: return "BLUE";
        case CargoType::ORANGE: return "ORANGE";
        case CargoType::YELLOW: return "YELLOW";
        case CargoType::RED: return "RED";
        case CargoType::GREEN:
        default: return "GREEN";
    }
}

}  // namespace gy
