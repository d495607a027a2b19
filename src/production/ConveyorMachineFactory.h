#pragma once

#include <vector>

#include "carrying/CargoType.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "progression/ConveyorStage.h"

namespace gy {

class DropZone;
class ILineIncomeReceiver;
class PathController;
class PlayerInsideTrigger;
class ProcessMachine;
class WorldCanvasRatioText;

// One production line of a colour: its zone, path, machines, showroom income and label, driven by the
// line's speed and income stages. Standing at its upgrade point opens the line's upgrade panel.
class ConveyorMachineFactory : public Component {
public:
    ConveyorStage speedStage = ConveyorStage::Stage0;
    ConveyorStage incomeStage = ConveyorStage::Stage0;
    std::vector<ProcessMachine*> machines;
    PathController* pathController = nullptr;
    DropZone* dropZone = nullptr;
    ILineIncomeReceiver* saleArea = nullptr;  // the showroom this line's income feeds
    PlayerInsideTrigger* playerInsideTrigger = nullptr;
    CargoType cargoType = CargoType::BLUE;
    WorldCanvasRatioText* worldCanvasRatioText = nullptr;
    int levelId = 1;    // area level 1 … 5: picks the price and income rows
    int maxLenght = 3;  // authored on every line; nothing reads it

    DropZone* Zone() const { return dropZone; }
    CargoType MachineCargoType() const { return cargoType; }
    int LevelId() const { return levelId; }

    // Store the stage, then apply all settings at once.
    void SetSpeed(ConveyorStage stage);
    void SetIncome(ConveyorStage stage);
    // Machine hold time, path speed, showroom income and label from the present stages.
    void SetSettings();
    // What one car of this line earns at the present income stage.
    int PricePerCar() const;

    void Start() override;
    void OnDestroy() override;

private:
    Ref<PlayerInsideTrigger> subscribedTrigger;
    SignalConnection enterConnection = 0;
    SignalConnection exitConnection = 0;
};

}  // namespace gy
