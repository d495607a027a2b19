/*
 * Supplies WorkerFactory's hooks for sale workers, taking speeds from SaleNPCSlaveUtilities and
 * the highest count stage from SaleNPCFactoryUpgradeData. Spawning and prompts go through
 * SaleNPCManager; without it, SpawnSlave returns nullptr and the prompt calls do nothing.
 */
#include "workers/SaleNPCFactory.h"

#include "platform/scene/GameObject.h"
#include "progression/SaleNPCFactoryUpgradeData.h"
#include "progression/SaleNPCSlaveUtilities.h"
#include "sales/ParkingArea.h"
#include "workers/SaleNPCManager.h"
#include "workers/SaleNPCSlave.h"

namespace gy {

float SaleNPCFactory::AgentSpeedAt(FactoryStage stage) const { return SaleNPCSlaveUtilities::GetAgentSpeed(stage); }

float SaleNPCFactory::LoadedSpeedMultiplier() const { return SaleNPCSlaveUtilities::GetLoadedSpeedMultiplier(); }

int SaleNPCFactory::MaxCountStage() const { return SaleNPCFactoryUpgradeData::maxCountStage; }

Transform* SaleNPCFactory::GetNewCarTransform() const {
    // Callers must handle nullptr, which is the result when no parking area is assigned.
    return parkingArea ? parkingArea->GetParkingCarTransform() : nullptr;
}

Forklift* SaleNPCFactory::SpawnSlave(Vec3 spawnPosition, Vec3 pickupPoint) {
    SaleNPCManager* manager = SaleNPCManager::Instance();
    GameObject* worker = manager ? manager->InstantiateSlave(spawnPosition, pickupPoint, Vec3::zero()) : nullptr;
    auto* slave = worker ? worker->GetComponent<SaleNPCSlave>() : nullptr;
    // The worker is bound to this factory only after it has been instantiated, so code that runs
    // during instantiation cannot rely on the factory yet.
    if (slave) slave->SetMasterFactory(this);
    return slave;
}

void SaleNPCFactory::OpenPrompt() {
    if (SaleNPCManager* manager = SaleNPCManager::Instance()) manager->OpenPrompt(this);
}

void SaleNPCFactory::ClosePrompt() {
    if (SaleNPCManager* manager = SaleNPCManager::Instance()) manager->ClosePrompt(this);
}

}  // namespace gy
