#pragma once

#include "carrying/CargoType.h"
#include "platform/scene/Component.h"

namespace gy {

class RunnerContainer;

// Puts the boxes a visit to the factory starts with into the runner container once the scene is awake.
// Stored boxes are not saved, so every visit starts with this stock.
class FactoryStock : public Component {
public:
    RunnerContainer* container = nullptr;
    CargoType type = CargoType::BLUE;
    int amount = 40;

    void Start() override;
};

}  // namespace gy
