#pragma once

#include <vector>

#include "carrying/CargoType.h"
#include "workers/WorkerFactory.h"

namespace gy {

class ConveyorMachineFactory;

// The worker factory of one production line: its forklifts fetch the colours of resourceOrderList in turn,
// loadedCargoCount items a trip, and drive them to the lines that take them.
class NPCFactory : public WorkerFactory {
public:
    std::vector<CargoType> resourceOrderList;
    int loadedCargoCount = 1;
    ConveyorMachineFactory* masterConveyor = nullptr;

    ConveyorMachineFactory* GetMasterConveyorMachineFactory() const { return masterConveyor; }

protected:
    float AgentSpeedAt(FactoryStage stage) const override;
    float LoadedSpeedMultiplier() const override;
    int MaxCountStage() const override;
    Forklift* SpawnSlave(Vec3 spawnPosition, Vec3 pickupPoint) override;
    void OpenPrompt() override;
    void ClosePrompt() override;
};

}  // namespace gy
