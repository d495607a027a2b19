/*
 * Keeps a worker going round between pickup point and drop zone. Each arrival updates the load
 * flag, speed and target and then starts the next trip, whose direction follows from the flag.
 * currentLoadedCargoIndex steps through the factory's order and selects both the boxes loaded and
 * the line they go to.
 */
#include "workers/NPCSlave.h"

#include "carrying/ResourceContainer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "production/ConveyorMachineFactory.h"
#include "production/ConveyorMachineManager.h"
#include "workers/NPCFactory.h"

namespace gy {

void NPCSlave::SetMasterFactory(NPCFactory* factory) {
    masterFactory = factory;
    // The speed is read from the factory, so masterFactory has to be set first.
    DriveLoaded(isLoadedWithResource);
}

WorkerFactory* NPCSlave::Factory() const { return masterFactory; }

void NPCSlave::Start() {
    const ConveyorMachineFactory* line = masterFactory ? masterFactory->GetMasterConveyorMachineFactory() : nullptr;
    const ConveyorMachineManager* lines = ConveyorMachineManager::Instance();
    StartWorking(line && lines ? lines->GetCargoTypeFromFactory(*line) : CargoType::BLUE);
    currentLoadedCargoIndex = Random::Range(0, kCargoIndexRange);
}

CargoType NPCSlave::GetCurrentCargoType() const {
    const std::vector<CargoType>* order = masterFactory ? &masterFactory->resourceOrderList : nullptr;
    // Without an order the line's own cargo type is used, and without a line BLUE.
    if (!order || order->empty()) {
        const ConveyorMachineFactory* line = masterFactory ? masterFactory->GetMasterConveyorMachineFactory() : nullptr;
        return line ? line->MachineCargoType() : CargoType::BLUE;
    }
    const auto size = static_cast<int>(order->size());
    // Wraps the growing index: with 3 entries, 7 gives 1. Adding size keeps a negative index in
    // range, so -1 gives 2.
    return (*order)[static_cast<std::size_t>(((currentLoadedCargoIndex % size) + size) % size)];
}

void NPCSlave::SetResourceDeliveryPoint() {
    const ConveyorMachineManager* lines = ConveyorMachineManager::Instance();
    const CargoType type = GetCurrentCargoType();
    if (Transform* zone = lines ? lines->GetConveyorMachineDropZoneTransform(type) : nullptr) {
        SetEndPosition(zone->position());
    } else {
        Log::Debug("{}: no line takes {} boxes; the load goes back where it was delivered before", gameObject().name(),
                   static_cast<int>(type));
    }
}

void NPCSlave::DoSomethingOnReachedDestination() {
    if (IsAt(startPosition)) {
        // Advanced before loading, so the boxes added and the drop zone chosen below use the same
        // colour.
        ++currentLoadedCargoIndex;
        // A load the drop zone did not take stays aboard, so the stack is capped rather than left to grow.
        if (resourceContainer && masterFactory && !resourceContainer->IsCapacityFulled()) {
            resourceContainer->AddResourceItem(masterFactory->loadedCargoCount, GetCurrentCargoType());
            resourceContainer->SetResourcesVisibility(isVisible);
        }
        isLoadedWithResource = true;
        DriveLoaded(true);
        SetResourceDeliveryPoint();
        JitterWaitTime();
    } else if (IsAt(endPosition)) {
        // Cleared even if boxes remain aboard, which sends the worker back to the pickup point.
        isLoadedWithResource = false;
        DriveLoaded(false);
    }
    StartCoroutine(StartTaskAsync());
}

}  // namespace gy
