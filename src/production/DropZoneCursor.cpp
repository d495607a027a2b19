/*
 * Switches the colour arrows on and off to match the carried stack. Start fills the arrow array,
 * aims the arrows once, then subscribes to the stack, and each change recounts the whole stack.
 * MapChildren has to run first, since the other steps find the arrows by colour in that array.
 */
#include "production/DropZoneCursor.h"

#include "carrying/ResourceContainer.h"
#include "carrying/ResourceItem.h"
#include "platform/scene/GameObject.h"
#include "production/ConveyorMachineManager.h"
#include "production/WorldCursor.h"

namespace gy {

void DropZoneCursor::Start() {
    MapChildren();
    PointAtDropZones();
    if (ResourceContainer* stack = container.get()) {
        stackConnection_ = stack->OnStackListUpdated.Add([this] { ShowCarriedColours(); });
    }
    // The arrows match the stack from the first frame, not only from its first change.
    ShowCarriedColours();
}

void DropZoneCursor::OnDestroy() {
    // The callback holds this object's pointer, so it must not outlive it; if the stack is already
    // gone there is nothing to remove.
    if (ResourceContainer* stack = container.get()) stack->OnStackListUpdated.Remove(stackConnection_);
}

void DropZoneCursor::MapChildren() {
    // Children beyond the number of colours are ignored; with fewer, the remaining colours have no
    // arrow.
    const int children = std::min(transform().childCount(), kCargoTypeCount);
    for (int i = 0; i < children; ++i) {
        const CargoType colour = kChildColours[static_cast<std::size_t>(i)];
        // Stored by colour and not by child order: child 0 goes to the YELLOW entry.
        cursors[static_cast<std::size_t>(colour)] = transform().GetChild(i)->gameObject().GetComponent<WorldCursor>();
    }
}

void DropZoneCursor::PointAtDropZones() {
    ConveyorMachineManager* lines = ConveyorMachineManager::Instance();
    if (!lines) return;
    for (int type = 0; type < kCargoTypeCount; ++type) {
        if (WorldCursor* cursor = cursors[static_cast<std::size_t>(type)]) {
            cursor->targetTransform = lines->GetConveyorMachineDropZoneTransform(static_cast<CargoType>(type));
        }
    }
}

void DropZoneCursor::ShowCarriedColours() {
    std::array<int, kCargoTypeCount> boxes{};
    if (const ResourceContainer* stack = container.get()) {
        for (const ResourceItem* item : stack->StackList()) {
            if (!item->canMove) ++boxes[static_cast<std::size_t>(item->currentType)];
        }
    }
    for (std::size_t type = 0; type < cursors.size(); ++type) {
        if (cursors[type]) cursors[type]->gameObject().SetActive(boxes[type] > 0);
    }
}

}  // namespace gy
