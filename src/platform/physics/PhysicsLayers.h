#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/EngineSystem.h"

namespace gy {

// The current engine's named physics layers, 0 … 31. Layer 0 is "Default" and layer 2 "Ignore Raycast";
// content names the rest before it builds objects that use them.
class PhysicsLayers : public EngineSystem {
public:
    static constexpr int kCount = 32;
    static constexpr int kIgnoreRaycast = 2;

    PhysicsLayers();

    // Names a layer; an index outside 0 … 31 is reported and ignored.
    static void Define(int layer, std::string name);
    // The layer's index, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The layer's name, empty when it has none.
    static std::string_view LayerToName(int layer);

private:
    static PhysicsLayers& Current();
    std::array<std::string, kCount> names_;
};

}  // namespace gy
