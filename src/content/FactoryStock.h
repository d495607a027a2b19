#pragma once

#include <array>
#include <vector>

#include "carrying/CargoType.h"
#include "platform/scene/Component.h"
#include "progression/areas/TriggerSubscription.h"

namespace gy {

class FactoryArea;
class RunnerContainer;

// Puts the boxes a visit to the factory starts with into the runner container once the scene is awake:
// `amount` of the colour of every open area, and as many again of an area's colour when it unlocks. Stored
// boxes are not saved, so every visit starts with this stock.
class FactoryStock : public Component {
public:
    RunnerContainer* container = nullptr;
    std::vector<FactoryArea*> areas;
    int amount = 40;

    void Start() override;

private:
    void Store(CargoType type);

    std::array<TriggerSubscription<>, kCargoTypeCount> unlocks_;
};

}  // namespace gy
