#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace gy {

// A set of physics layers, one bit per layer index.
struct LayerMask {
    std::uint32_t value = 0;

    static constexpr LayerMask All() { return {0xFFFFFFFFu}; }
    // Every layer but "Ignore Raycast": what ray casts search unless told otherwise.
    static constexpr LayerMask DefaultRaycastLayers() { return {~(1u << 2)}; }
    // The mask of the named layers; an unknown name is reported and adds nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> layerNames);

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value & (1u << static_cast<unsigned>(layer))) != 0;
    }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace gy
