#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gy {

// Which remote keys overwrite which built-in values, in the order RemoteConfigManager applies them.
class RemoteOverrides {
public:
    static constexpr int kAnyValue = std::numeric_limits<int>::min();

    // A single number; a missing key sets `fallback` (the built-in value) again. A value below `least` would
    // break the game (see Lists) and is refused: the built-in value is set instead.
    struct Integer {
        std::string_view key;
        int fallback;
        int& target;
        int least = kAnyValue;
    };
    // A comma-separated list overwriting a table row from its first entry; a missing key leaves the row.
    // The integer rows are prices and the player's capacities: an entry below kLeastListEntry is refused and
    // the entry kept, since a price of 0 or less divides by zero or makes paying add money, and a capacity of
    // 0 carries nothing.
    struct List {
        std::string key;
        std::variant<std::span<int>, std::span<float>> row;
    };
    static constexpr int kLeastListEntry = 1;

    static const std::vector<Integer>& Integers();
    static const std::vector<List>& Lists();
};

}  // namespace gy
