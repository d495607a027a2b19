#pragma once

#include "carrying/CargoType.h"
#include "workers/Forklift.h"

namespace gy {

class SaleNPCFactory;

// A sale worker: picks up a finished car standing on a park point by touching it, and carries it to the
// showroom drop zone of its colour; after each delivery it heads for the newest parked car.
class SaleNPCSlave : public Forklift {
public:
    SaleNPCFactory* masterFactory = nullptr;
    bool isReachCar = false;  // carrying, on the way to the showroom
    CargoType currentLoadedCargoType = CargoType::BLUE;

    // Also takes the colour of the factory's showroom.
    void SetMasterFactory(SaleNPCFactory* factory);
    // The pickup point moves to the newest parked car; unchanged while the parking is empty.
    void SetResourcePickupPoint();

    void Start() override;

protected:
    bool IsCarrying() const override { return isReachCar; }
    void DoSomethingOnReachedDestination() override;
    void OnTouched(Collider& other) override;
    WorkerFactory* Factory() const override;

private:
    void SetResourceDeliveryPoint();
};

}  // namespace gy
