/*
 * Turns comma-separated text into numbers for table rows. Both public methods cut the text with
 * the same splitter and convert it piece by piece; they differ in what a bad piece does. An
 * integer list is given up at the first one, while a float list keeps its length, so later entries
 * stay at their positions.
 */
#include "progression/RemoteListParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/Log.h"

namespace gy {

namespace {
// The pieces are views into the caller's text and must not outlive it. What follows the last comma
// is a piece too, so the result is never empty: "1,,2" gives "1", "" and "2".
std::vector<std::string_view> SplitOnCommas(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (;;) {
        std::size_t comma = text.find(',');
        pieces.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return pieces;
        text.remove_prefix(comma + 1);
    }
}

std::string_view TrimWhiteSpace(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// Takes a leading "+" or "-" off `text`; true for "-".
bool TakeSign(std::string_view& text) {
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
    bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

std::optional<int> ParseInteger(std::string_view piece) {
    piece = TrimWhiteSpace(piece);
    const bool negative = TakeSign(piece);
    if (piece.empty() ||
        !std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // Read as 64 bits because the sign is already off: -2147483648 is a valid int, but its
    // magnitude 2147483648 is not. Digits too many even for 64 bits come back as an error.
    std::int64_t magnitude = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), magnitude);
    if (error != std::errc{} || end != piece.data() + piece.size()) return std::nullopt;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<float> ParseFloat(std::string_view piece) {
    piece = TrimWhiteSpace(piece);
    // The sign is taken off by hand because from_chars accepts no leading "+".
    const bool negative = TakeSign(piece);
    // from_chars takes no sign of its own here: a second sign ("+-1") is no number.
    if (piece.empty() || piece.front() == '-') return std::nullopt;
    float value = 0.0f;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars stops at the first character it cannot use, so the end check rejects "1.5x"; it
    // also reads "inf" and "nan", which isfinite rejects.
    if (error != std::errc{} || end != piece.data() + piece.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}
}  // namespace

std::optional<std::vector<int>> RemoteListParser::Integers(std::string_view text) {
    std::vector<int> values;
    for (std::string_view piece : SplitOnCommas(text)) {
        std::optional<int> value = ParseInteger(piece);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::vector<float> RemoteListParser::Floats(std::string_view key, std::string_view text) {
    std::vector<float> values;
    for (std::string_view piece : SplitOnCommas(text)) {
        std::optional<float> value = ParseFloat(piece);
        if (!value) {
            // One value is pushed per piece, so the size so far is the zero-based position of this
            // piece.
            Log::Warning("(Remote Config)---> {} entry {}: \"{}\" is not a number; it reads as 0", key,
                         values.size(), piece);
        }
        values.push_back(value.value_or(0.0f));
    }
    return values;
}

}  // namespace gy
