#pragma once

#include <memory>
#include <string>
#include <vector>

#include "carrying/CargoType.h"
#include "platform/scene/Singleton.h"
#include "progression/AreaRegistry.h"

namespace gy {

class ConveyorMachineFactory;
class IAreaUpgradePrompt;
class Transform;
struct Material;

// The scene's production lines with their saved ids, and the colour materials of the cargo kinds. When it
// is created it restores every listed line's saved speed and income stages; it opens the line upgrade panel
// for the line whose upgrade point the player stands at.
class ConveyorMachineManager : public Singleton<ConveyorMachineManager> {
public:
    // id saved as "conveyor_speed" + id and "conveyor_income" + id
    using ConveyorData = AreaEntry<ConveyorMachineFactory>;
    struct ConveyorMaterial {
        CargoType type = CargoType::BLUE;
        std::shared_ptr<Material> mat;
    };

    std::vector<ConveyorData> conveyorData;
    std::vector<ConveyorMaterial> conveyorMaterials;
    // The UI manager's panel when the scene sets none.
    IAreaUpgradePrompt* conveyorBeltUpgradePrompt = nullptr;

    // Sets the panel up with the line's id and level, then shows it.
    void OpenPrompt(ConveyorMachineFactory* targetRef);
    void ClosePrompt();
    // Empty when the line is not listed.
    std::string GetID(const ConveyorMachineFactory* targetRef) const;
    ConveyorMachineFactory* GetMachineRef(const std::string& id) const;
    // The drop zone of the first line of that colour; nullptr when there is none.
    Transform* GetConveyorMachineDropZoneTransform(CargoType type) const;
    std::shared_ptr<Material> GetCargoMat(CargoType type) const;
    CargoType GetCargoTypeFromFactory(const ConveyorMachineFactory& factory) const;

    void Awake() override;

private:
    IAreaUpgradePrompt* Prompt();
};

}  // namespace gy
