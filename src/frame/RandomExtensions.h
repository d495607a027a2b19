#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Random.h"
#include "platform/core/Vec3.h"

namespace gy {

// Uniform draws from the engine's generator; float ranges include both ends.
class RandomExtensions {
public:
    // True with probability chance ÷ chanceMax.
    static bool TestChance(int chance, int chanceMax);
    static Color GetRandomColor();
    // A unit direction in the XY plane / on the ground (XZ).
    static Vec3 GetRandomDir();
    static Vec3 GetRandomDirXZ();
    static Vec3 GetRandomPositionWithinRectangle(float xMin, float xMax, float yMin, float yMax);
    static Vec3 GetRandomPositionWithinRectangle(Vec3 lowerLeft, Vec3 upperRight);
    // Each coordinate drawn on its own between the two points'.
    static Vec3 GetRandomPositionInLine(Vec3 startPos, Vec3 endPos);

    // A first name: male when isOnlyMale and not isRandomGender, female when neither, either list with
    // equal chance when isRandomGender. withSurname adds a blank, a capital and a full stop ("Emma K.").
    static std::string GetRandomName(bool isOnlyMale, bool isRandomGender, bool withSurname);
    static std::string GetRandomCityName();
    // The lists the two draw from, in order.
    static std::span<const std::string_view> MaleNames();
    static std::span<const std::string_view> FemaleNames();
    static std::span<const std::string_view> CityNames();

    // Each item with probability weight ÷ total; the first item when no weight is positive.
    // Throws std::out_of_range for an empty list.
    template <typename T>
    static const T& GetWeightedRandomItem(const std::vector<T>& items, const std::vector<int>& weights) {
        if (items.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
        const std::size_t count = std::min(items.size(), weights.size());
        int total = 0;
        for (std::size_t i = 0; i < count; ++i) total += weights[i];
        const int draw = Random::Range(0, total);
        int runningSum = 0;
        for (std::size_t i = 0; i < count; ++i) {
            runningSum += weights[i];
            if (runningSum > draw) return items[i];
        }
        return items.front();
    }
};

}  // namespace gy
