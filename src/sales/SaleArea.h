#pragma once

#include "carrying/CargoType.h"
#include "platform/scene/Component.h"
#include "production/ILineIncomeReceiver.h"
#include "progression/ConveyorStage.h"

namespace gy {

class DropZone;
class PlayerInsideTrigger;
class SaleMan;
class ShowroomPlaces;

// One showroom for the cars of one colour: its salesman, its floor, the drop zone where cars are put down
// and the upgrade point that opens the sale speed panel. The line of its area feeds it the income stage.
class SaleArea : public Component, public ILineIncomeReceiver {
public:
    ShowroomPlaces* showroomPlaces = nullptr;
    SaleMan* saleMan = nullptr;
    PlayerInsideTrigger* upgradeTrigger = nullptr;
    DropZone* dropZone = nullptr;
    int LevelId = 1;
    gy::CargoType cargoType = gy::CargoType::BLUE;

    DropZone* Zone() const { return dropZone; }
    gy::CargoType CargoType() const { return cargoType; }

    void SetIncomeStage(ConveyorStage stage) override;
    void SetSpeed(ConveyorStage stage);

    void Awake() override;
};

}  // namespace gy
