#pragma once

#include <array>
#include <vector>

#include "carrying/CargoType.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "progression/areas/TriggerSubscription.h"

namespace gy {

class FactoryArea;

// The workers' floor is built round the walls of the locked areas. When one opens, its wall sinks away and
// the floor is built again once it has gone, so the workers hired there can drive in and out.
class WorkerFloorUpdater : public Component {
public:
    std::vector<FactoryArea*> areas;

    void Start() override;

private:
    Routine RebuildOnceTheWallIsGone();

    std::array<TriggerSubscription<>, kCargoTypeCount> unlocks_;
};

}  // namespace gy
