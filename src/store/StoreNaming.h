#pragma once

#include <string_view>

namespace gy {

// Store tabs and items are numbered by their object names: the character after the first "(", so
// "Item (3)" is item 3. A name without one has the number character '0', which matches no place.
inline char NumberCharOf(std::string_view objectName) {
    const std::size_t open = objectName.find('(');
    return open == std::string_view::npos || open + 1 >= objectName.size() ? '0' : objectName[open + 1];
}

// The number as a 0-based place among siblings; −1 for a character that is no digit 1 … 9.
inline int PlaceOf(std::string_view objectName) {
    const char c = NumberCharOf(objectName);
    return c >= '1' && c <= '9' ? c - '1' : -1;
}

}  // namespace gy
