/*
 * Looks up the cargo type's material in the conveyor machine manager and puts it in the listed
 * slots, leaving the renderer as it was if renderer, manager or material is missing.
 */
#include "production/CargoMaterialSlots.h"

#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "production/ConveyorMachineManager.h"

namespace gy {

void CargoMaterialSlots::Apply(MeshRenderer* renderer, const std::vector<int>& slots, CargoType type) {
    if (!renderer) return;
    ConveyorMachineManager* manager = ConveyorMachineManager::Instance();
    if (!manager) {
        Log::Debug("ConveyorMachineManager missing !");
        return;
    }
    std::shared_ptr<Material> material = manager->GetCargoMat(type);
    if (!material) return;
    for (int slot : slots) {
        if (slot < 0) continue;
        const auto index = static_cast<std::size_t>(slot);
        // Growing fills the gap with the same material: a list of 1 and slot 3 also sets slots 1
        // and 2, so none is left null.
        if (renderer->materials.size() <= index) renderer->materials.resize(index + 1, material);
        renderer->materials[index] = material;
    }
}

}  // namespace gy
