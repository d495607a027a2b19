#include "workers/SaleNPCSlave.h"

#include "carrying/ResourceContainer.h"
#include "carrying/ResourceItem.h"
#include "platform/core/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "sales/SaleArea.h"
#include "sales/SaleAreaManager.h"
#include "workers/SaleNPCFactory.h"
#include "workers/SaleNPCManager.h"

namespace gy {

namespace {
// Set as the car is taken so the agent turns away at once, before steering picks the new way.
constexpr Vec3 kPickedCarVelocity{1.0f, 1.0f, 1.0f};

// The item whose collider this is (it sits on a child of the item).
ResourceItem* ItemOf(const Collider& collider) {
    const Transform* parent = collider.transform().parent();
    return parent ? parent->gameObject().GetComponent<ResourceItem>() : nullptr;
}
}  // namespace

void SaleNPCSlave::SetMasterFactory(SaleNPCFactory* factory) {
    masterFactory = factory;
    const SaleArea* area = factory ? factory->GetMasterSaleArea() : nullptr;
    const SaleNPCManager* manager = SaleNPCManager::Instance();
    if (area) currentLoadedCargoType = manager ? manager->GetCargoTypeFromSaleArea(*area) : area->cargoType;
    DriveLoaded(isReachCar);
}

WorkerFactory* SaleNPCSlave::Factory() const { return masterFactory; }

void SaleNPCSlave::Start() { StartWorking(currentLoadedCargoType); }

void SaleNPCSlave::OnTouched(Collider& other) {
    if (isReachCar || !resourceContainer || resourceContainer->IsCapacityFulled()) return;
    // Only a finished car waiting on a park point, as the player's collector takes: never a box or a car
    // still on the belt, whose colliders it brushes on the way.
    ResourceItem* item = ItemOf(other);
    if (!item || !item->IsInPark()) return;
    item->SetCarPicked();
    isReachCar = true;
    resourceContainer->AddResourceItem(item, 0.0f);
    // The running trip goes on as if the pickup point had been reached.
    hasReachedLastDestination = true;
    lastTargetDestination = startPosition;
    if (agent) agent->SetVelocity(kPickedCarVelocity);
}

void SaleNPCSlave::SetResourceDeliveryPoint() {
    const SaleAreaManager* showrooms = SaleAreaManager::Instance();
    if (Transform* zone = showrooms ? showrooms->GetSaleAreaDropZoneTransform(currentLoadedCargoType) : nullptr) {
        SetEndPosition(zone->position());
    } else {
        Log::Debug("{}: no showroom takes {} cars", gameObject().name(), static_cast<int>(currentLoadedCargoType));
    }
}

void SaleNPCSlave::SetResourcePickupPoint() {
    if (Transform* car = masterFactory ? masterFactory->GetNewCarTransform() : nullptr) SetStartPosition(car->position());
}

void SaleNPCSlave::DoSomethingOnReachedDestination() {
    if (IsAt(startPosition)) {
        isReachCar = true;
        ++currentLoadedCargoIndex;
        DriveLoaded(true);
        SetResourceDeliveryPoint();
        JitterWaitTime();
    } else if (IsAt(endPosition)) {
        isReachCar = false;
        DriveLoaded(false);
        SetResourcePickupPoint();
    }
    StartCoroutine(StartTaskAsync());
}

}  // namespace gy
