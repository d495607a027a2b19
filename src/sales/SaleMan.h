#pragma once

#include <vector>

#include "carrying/CargoType.h"
#include "platform/scene/Component.h"
#include "progression/ConveyorStage.h"

namespace gy {

class DropZone;
class MeshRenderer;
class ResourceItem;
class ShowroomPlaces;
class Text;

// The showroom's salesman: dressed in the showroom's colour, he sells every car its drop zone collects the
// moment it arrives, and wears the sale speed on his label.
class SaleMan : public Component {
public:
    DropZone* dropZone = nullptr;
    ShowroomPlaces* showroomPlaces = nullptr;
    std::vector<MeshRenderer*> targetRenderers;  // at least two: material 0 of the first, 2 of the second
    Text* speedText = nullptr;

    void Setup(CargoType type);
    void SetSellSpeed(ConveyorStage stage);
    void TryGetCar(ResourceItem* item);

private:
    void Dress(CargoType type);
    // Selling hangs on the drop zone's notification, made once however often the stage is set.
    void ListenToDropZone();

    bool listening_ = false;
};

}  // namespace gy
