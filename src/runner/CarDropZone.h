#pragma once

#include "frame/GameEventTypes.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "runner/DropGateSide.h"

namespace gy {

class DropZoneResourceStack;
class FinishRunnerLevelIsland;
class ResourceItem;

// The finish island's hand-over: boxes made from dropped cars go along the left or right band into the
// runner container's side of the same name.
class CarDropZone : public Component {
public:
    static constexpr int kLeftContainer = 1;
    static constexpr int kRightContainer = 0;

    FinishRunnerLevelIsland* finishRunnerLevelIsland = nullptr;
    DropZoneResourceStack* leftStack = nullptr;
    DropZoneResourceStack* rightStack = nullptr;
    VoidEvent* runnerGameOverEvent = nullptr;

    void AddResource(ResourceItem* item, DropGateSide side);
    void ClearResources();
    // Started when the run ends: waits one frame, then raises runnerGameOverEvent.
    Routine AddResourceToSeparatePlaces();
};

}  // namespace gy
