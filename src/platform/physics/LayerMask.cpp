/*
 * Builds masks from names looked up in the current engine's PhysicsLayers, so layers must be named
 * before a mask is made.
 */
#include "platform/physics/LayerMask.h"

#include "platform/core/Log.h"
#include "platform/physics/PhysicsLayers.h"

namespace gy {

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    LayerMask mask;
    for (std::string_view name : layerNames) {
        const int layer = PhysicsLayers::NameToLayer(name);
        if (layer < 0) {
            Log::Warning("No physics layer is named \"{}\"; define it with PhysicsLayers::Define first", name);
            continue;
        }
        // NameToLayer stays below 32, so the shift is defined; layer 2 adds 4.
        mask.value |= 1u << static_cast<unsigned>(layer);
    }
    return mask;
}

}  // namespace gy
