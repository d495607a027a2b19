#pragma once

#include <string>
#include <vector>

#include "carrying/CargoType.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Singleton.h"
#include "progression/AreaRegistry.h"

namespace gy {

class GameObject;
class IAreaUpgradePrompt;
class SaleArea;
class SaleNPCFactory;

// The scene's sale worker factories with their saved ids: as NPCManager, for the workers that carry cars.
class SaleNPCManager : public Singleton<SaleNPCManager> {
public:
    // id saved as "salenpcslave_speed" + id and "salenpcslave_count" + id
    using SaleNPCFactoryData = AreaEntry<SaleNPCFactory>;

    std::vector<SaleNPCFactoryData> npcFactoryData;
    std::string slaveTemplate = "SaleNPCSlave";
    IAreaUpgradePrompt* saleNPCFactoryUpgradePrompt = nullptr;

    void SetupFactories();
    GameObject* InstantiateSlave(Vec3 spawnPos, Vec3 startPos, Vec3 endPos) const;
    void OpenPrompt(SaleNPCFactory* factory);
    void ClosePrompt(SaleNPCFactory* factory);
    // Empty when the factory is not registered.
    std::string GetID(const SaleNPCFactory* factory) const;
    SaleNPCFactory* GetFactoryRef(const std::string& id) const;
    CargoType GetCargoTypeFromSaleArea(const SaleArea& saleArea) const;

    void Awake() override { SetupFactories(); }
};

}  // namespace gy
