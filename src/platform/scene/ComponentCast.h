#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/scene/Component.h"

namespace gy {

// dynamic_cast<T*> of a component, answered from memory after the first time for each component type.
// Whether a component of one type is a T, and where the T lies within it, are facts of the two types alone;
// a cast that fails walks the whole type hierarchy, and the scene asks "is this a T?" of thousands of
// components. Components whose type is not known (kind 0) are cast as usual.
template <typename T>
T* ComponentCast(Component* component) {
    constexpr std::int32_t kUnknown = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kNotA = kUnknown + 1;
    static std::vector<std::int32_t> offsets;  // by kind: where the T lies, kNotA, or kUnknown until asked
    const ComponentKind kind = component->componentKind();
    if (kind == 0) return dynamic_cast<T*>(component);
    if (kind >= offsets.size()) offsets.resize(kind + 1, kUnknown);
    std::int32_t& offset = offsets[kind];
    char* const base = reinterpret_cast<char*>(component);
    if (offset == kUnknown) {
        T* const cast = dynamic_cast<T*>(component);
        offset = cast ? static_cast<std::int32_t>(reinterpret_cast<const char*>(cast) - base) : kNotA;
        return cast;
    }
    return offset == kNotA ? nullptr : reinterpret_cast<T*>(base + offset);
}

}  // namespace gy
