/*
 * Sorts incoming boxes onto the left or right band with the matching container number, and signals
 * the end of the run one frame after being asked.
 */
#include "runner/CarDropZone.h"

#include "carrying/ResourceItem.h"
#include "platform/scene/Transform.h"
#include "runner/DropZoneResourceStack.h"

namespace gy {

void CarDropZone::AddResource(ResourceItem* item, DropGateSide side) {
    if (!item) return;
    item->transform().SetParent(&transform(), true);
    if (side == DropGateSide::LEFT) {
        if (leftStack) leftStack->AddResourceToStack(item, kLeftContainer);
    } else {
        if (rightStack) rightStack->AddResourceToStack(item, kRightContainer);
    }
}

void CarDropZone::ClearResources() {
    for (DropZoneResourceStack* band : {leftStack, rightStack}) {
        // Empties only the band's list; the boxes themselves are not destroyed here.
        if (band) band->resourceItems.clear();
    }
}

Routine CarDropZone::AddResourceToSeparatePlaces() {
    co_await NextFrame{};
    if (runnerGameOverEvent) runnerGameOverEvent->Raise();
}

}  // namespace gy
