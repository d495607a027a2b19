#pragma once

#include <random>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace gy {

// Random order and picks on a private generator seeded from the engine's (one engine draw per call).
class EnumerableExtensions {
public:
    // Fisher–Yates, in place, for vectors and arrays alike.
    template <typename T>
    static void Shuffle(std::span<T> items) {
        std::mt19937 generator = SeededGenerator();
        for (std::size_t n = items.size(); n > 1; --n) std::swap(items[Below(generator, n)], items[n - 1]);
    }
    template <typename T>
    static void Shuffle(std::vector<T>& items) {
        Shuffle(std::span<T>(items));
    }

    // Throws std::out_of_range for an empty list.
    template <typename T>
    static const T& RandomItem(const std::vector<T>& items) {
        if (items.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
        std::mt19937 generator = SeededGenerator();
        return items[Below(generator, items.size())];
    }

private:
    static std::mt19937 SeededGenerator() { return std::mt19937(static_cast<std::uint32_t>(Random::Range(0, 1000))); }
    // The standard distributions differ between libraries; plain modulo keeps a seed's results everywhere.
    static std::size_t Below(std::mt19937& generator, std::size_t count) { return generator() % count; }
};

}  // namespace gy
