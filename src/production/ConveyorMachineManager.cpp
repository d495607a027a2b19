/*
 * Looks lines up in the scene's list by id, pointer or colour, and applies saved stages to them on
 * Awake. The panel calls go through Prompt(), and OpenPrompt uses GetID to tell the panel which
 * line it is about.
 */
#include "production/ConveyorMachineManager.h"

#include "platform/scene/GameObject.h"
#include "production/ConveyorMachineFactory.h"
#include "production/DropZone.h"
#include "progression/ConveyorBeltUtilities.h"
#include "ui/IAreaUpgradePrompt.h"

namespace gy {

void ConveyorMachineManager::Awake() {
    for (const ConveyorData& entry : conveyorData) {
        ConveyorMachineFactory* line = entry.TargetRef;
        // An entry without a line is passed over, so the lines after it still get their stages.
        if (!line) continue;
        line->SetSpeed(ConveyorBeltUtilities::GetConveyorSpeedStage(entry.id));
        line->SetIncome(ConveyorBeltUtilities::GetConveyorIncomeStage(entry.id));
        line->SetSettings();
    }
}

IAreaUpgradePrompt* ConveyorMachineManager::Prompt() {
    return AreaPromptOrLog(conveyorBeltUpgradePrompt, &IUpgradeUI::ConveyorPrompt, "ConveyorBeltUpgradePrompt");
}

void ConveyorMachineManager::OpenPrompt(ConveyorMachineFactory* targetRef) {
    IAreaUpgradePrompt* prompt = Prompt();
    if (!prompt || !targetRef) return;
    // Set up before Open, so the panel appears with this line's id and level. A line that is not
    // listed passes an empty id.
    prompt->SetupPrompt(GetID(targetRef), targetRef->LevelId());
    prompt->Open();
}

void ConveyorMachineManager::ClosePrompt() {
    if (IAreaUpgradePrompt* prompt = Prompt()) prompt->Close();
}

std::string ConveyorMachineManager::GetID(const ConveyorMachineFactory* targetRef) const {
    return AreaIdOf(conveyorData, targetRef);
}

ConveyorMachineFactory* ConveyorMachineManager::GetMachineRef(const std::string& id) const {
    return AreaTargetOf(conveyorData, id);
}

Transform* ConveyorMachineManager::GetConveyorMachineDropZoneTransform(CargoType type) const {
    for (const ConveyorData& entry : conveyorData) {
        const ConveyorMachineFactory* line = entry.TargetRef;
        // The first line of the colour decides: if it has no zone the result is nullptr, and later
        // lines of that colour are not tried.
        if (line && line->MachineCargoType() == type) return line->Zone() ? &line->Zone()->transform() : nullptr;
    }
    return nullptr;
}

std::shared_ptr<Material> ConveyorMachineManager::GetCargoMat(CargoType type) const {
    for (const ConveyorMaterial& entry : conveyorMaterials) {
        if (entry.type == type) return entry.mat;
    }
    return nullptr;
}

CargoType ConveyorMachineManager::GetCargoTypeFromFactory(const ConveyorMachineFactory& factory) const {
    return factory.MachineCargoType();
}

}  // namespace gy
