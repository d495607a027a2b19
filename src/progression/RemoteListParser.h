#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace gy {

// Reads the comma-separated lists that remote configuration sends for table rows. Pieces are split on ","
// only, and an empty piece is a piece like any other, so "" and "1,2," each hold a piece that is no number.
class RemoteListParser {
public:
    // Signed 32-bit decimal integers; white space around a piece and a leading sign are accepted, nothing
    // else is. One bad piece rejects the whole list.
    static std::optional<std::vector<int>> Integers(std::string_view text);
    // Numbers with "." as decimal point and an optional exponent. A piece that is no finite number is logged
    // under `key` and reads as 0; the others still count.
    static std::vector<float> Floats(std::string_view key, std::string_view text);
};

}  // namespace gy
