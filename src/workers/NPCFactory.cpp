/*
 * Supplies WorkerFactory's hooks for production workers: speeds come from NPCSlaveUtilities, the
 * highest count stage from the upgrade data, and spawning and prompts go through NPCManager.
 * Without a manager, spawning returns nullptr and the prompt calls do nothing.
 */
#include "workers/NPCFactory.h"

#include "platform/scene/GameObject.h"
#include "progression/NPCFactoryUpgradeData.h"
#include "progression/NPCSlaveUtilities.h"
#include "workers/NPCManager.h"
#include "workers/NPCSlave.h"

namespace gy {

float NPCFactory::AgentSpeedAt(FactoryStage stage) const { return NPCSlaveUtilities::GetAgentSpeed(stage); }

float NPCFactory::LoadedSpeedMultiplier() const { return NPCSlaveUtilities::GetLoadedSpeedMultiplier(); }

int NPCFactory::MaxCountStage() const { return NPCFactoryUpgradeData::maxCountStage; }

Forklift* NPCFactory::SpawnSlave(Vec3 spawnPosition, Vec3 pickupPoint) {
    NPCManager* manager = NPCManager::Instance();
    // Zero is passed as the delivery point because NPCSlave looks up its drop zone when it loads
    // at the pickup point.
    GameObject* worker = manager ? manager->InstantiateSlave(spawnPosition, pickupPoint, Vec3::zero()) : nullptr;
    auto* slave = worker ? worker->GetComponent<NPCSlave>() : nullptr;
    if (slave) slave->SetMasterFactory(this);
    return slave;
}

void NPCFactory::OpenPrompt() {
    if (NPCManager* manager = NPCManager::Instance()) manager->OpenPrompt(this);
}

void NPCFactory::ClosePrompt() {
    if (NPCManager* manager = NPCManager::Instance()) manager->ClosePrompt(this);
}

}  // namespace gy
