#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace gy {

// Draws without putting back: each pick removes a marble; an empty bag gives T{}.
template <typename T>
class MarbleBag {
public:
    explicit MarbleBag(std::vector<T> items) : marbles(std::move(items)) {}

    T PickRandom() {
        if (marbles.empty()) return T{};
        T picked = marbles[static_cast<std::size_t>(Random::Range(0, static_cast<int>(marbles.size())))];
        marbles.erase(std::find(marbles.begin(), marbles.end(), picked));
        return picked;
    }

    std::vector<T> marbles;
};

}  // namespace gy
