/*
 * Keeps a table of layer names in an engine system, which the static calls reach through the
 * current engine.
 */
#include "platform/physics/PhysicsLayers.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace gy {

PhysicsLayers::PhysicsLayers() {
    names_[0] = "Default";
    names_[kIgnoreRaycast] = "Ignore Raycast";
}

PhysicsLayers& PhysicsLayers::Current() { return Engine::Current().System<PhysicsLayers>(); }

void PhysicsLayers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) {
        Log::Error("Physics layer {} (\"{}\") is outside 0 … 31; pick a free index in that range", layer, name);
        return;
    }
    Current().names_[static_cast<std::size_t>(layer)] = std::move(name);
}

int PhysicsLayers::NameToLayer(std::string_view name) {
    const auto& names = Current().names_;
    for (int i = 0; i < kCount; ++i) {
        // Unnamed slots hold empty strings, so an empty name would match the first of them, layer
        // 1 at the start. Of duplicates, the lowest index wins.
        if (!name.empty() && names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string_view PhysicsLayers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    // The view borrows the table's string, so it holds only until the layer is named again.
    return Current().names_[static_cast<std::size_t>(layer)];
}

}  // namespace gy
