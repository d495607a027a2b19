/*
 * Connects a drop zone to the showroom floor: a collected car goes through TryGetCar to
 * ShowroomPlaces::PlaceNewResources. Setup applies the colour and SetSellSpeed the stage; either
 * may come first, since both call ListenToDropZone and listening_ keeps the subscription single.
 */
#include "sales/SaleMan.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "production/ConveyorMachineManager.h"
#include "production/DropZone.h"
#include "progression/SaleAreaData.h"
#include "progression/StageIndex.h"
#include "sales/ShowroomPlaces.h"

namespace gy {

namespace {
constexpr std::size_t kBodyRenderer = 0, kBodySlot = 0;
constexpr std::size_t kTrimRenderer = 1, kTrimSlot = 2;

void SetSlot(MeshRenderer& renderer, std::size_t slot, const std::shared_ptr<Material>& material) {
    // Slots added on the way get the same material rather than null: writing slot 2 of a one-entry
    // list fills 1 and 2.
    if (renderer.materials.size() <= slot) renderer.materials.resize(slot + 1, material);
    renderer.materials[slot] = material;
}
}  // namespace

void SaleMan::Setup(CargoType type) {
    Dress(type);
    if (dropZone) dropZone->SetType(type);
    ListenToDropZone();
    // Set before spawning, so the colour is already in place when the start customers are made.
    showroomPlaces->cargoType = type;
    showroomPlaces->SpawnStartCustomers();
}

void SaleMan::Dress(CargoType type) {
    ConveyorMachineManager* lines = ConveyorMachineManager::Instance();
    if (!lines) {
        Log::Debug("ConveyorMachineManager missing !");
        return;
    }
    const std::shared_ptr<Material> material = lines->GetCargoMat(type);
    // Both renderers are needed; with fewer, neither is changed.
    if (!material || targetRenderers.size() <= kTrimRenderer) return;
    SetSlot(*targetRenderers[kBodyRenderer], kBodySlot, material);
    SetSlot(*targetRenderers[kTrimRenderer], kTrimSlot, material);
}

void SaleMan::SetSellSpeed(ConveyorStage stage) {
    showroomPlaces->stage = stage;
    ListenToDropZone();
    if (speedText) speedText->text = fmt::format("{}X", SaleAreaData::speedValueText[StageIndex(stage)]);
}

void SaleMan::ListenToDropZone() {
    // Without a drop zone the flag stays false, so a later call can still subscribe.
    if (listening_ || !dropZone) return;
    dropZone->OnItemCollected.Add([this](ResourceItem* item) { TryGetCar(item); });
    listening_ = true;
}

void SaleMan::TryGetCar(ResourceItem* item) {
    if (item) showroomPlaces->PlaceNewResources(item);
}

}  // namespace gy
