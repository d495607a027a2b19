#pragma once

#include "workers/WorkerFactory.h"

namespace gy {

class ParkingArea;
class SaleArea;
class Transform;

// The worker factory of one showroom: its forklifts carry the cars of parkingArea to saleArea, whose
// colour they take.
class SaleNPCFactory : public WorkerFactory {
public:
    ParkingArea* parkingArea = nullptr;
    SaleArea* saleArea = nullptr;

    SaleArea* GetMasterSaleArea() const { return saleArea; }
    // The point of the newest parked car; nullptr when the parking is empty or missing.
    Transform* GetNewCarTransform() const;

protected:
    float AgentSpeedAt(FactoryStage stage) const override;
    float LoadedSpeedMultiplier() const override;
    int MaxCountStage() const override;
    Forklift* SpawnSlave(Vec3 spawnPosition, Vec3 pickupPoint) override;
    void OpenPrompt() override;
    void ClosePrompt() override;
};

}  // namespace gy
