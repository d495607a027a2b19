#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gy {

// Which remote keys overwrite which built-in values, in the order RemoteConfigManager applies them.
class RemoteOverrides {
public:
    // A single number; a missing key sets `fallback` (the built-in value) again.
    struct Integer {
        std::string_view key;
        int fallback;
        int& target;
    };
    // A comma-separated list overwriting a table row from its first entry; a missing key leaves the row.
    struct List {
        std::string key;
        std::variant<std::span<int>, std::span<float>> row;
    };

    static const std::vector<Integer>& Integers();
    static const std::vector<List>& Lists();
};

}  // namespace gy
