#pragma once

#include <string>
#include <vector>

#include "platform/core/Vec3.h"
#include "platform/scene/Singleton.h"
#include "progression/AreaRegistry.h"

namespace gy {

class GameObject;
class IAreaUpgradePrompt;
class NPCFactory;

// The scene's production worker factories with their saved ids. When created it spawns each one's saved
// number of workers and applies its saved speed; it opens the worker prompt for the factory whose station
// the player stands at.
class NPCManager : public Singleton<NPCManager> {
public:
    using NPCFactoryData = AreaEntry<NPCFactory>;  // id saved as "npcslave_speed" + id and "npcslave_count" + id

    std::vector<NPCFactoryData> npcFactoryData;
    std::string slaveTemplate = "NPCSlave";
    IAreaUpgradePrompt* npcFactoryUpgradePrompt = nullptr;

    void SetupFactories();
    GameObject* InstantiateSlave(Vec3 spawnPos, Vec3 startPos, Vec3 endPos) const;
    void OpenPrompt(NPCFactory* factory);
    void ClosePrompt(NPCFactory* factory);
    // Empty when the factory is not registered.
    std::string GetID(const NPCFactory* factory) const;
    NPCFactory* GetFactoryRef(const std::string& id) const;

    void Awake() override { SetupFactories(); }
};

}  // namespace gy
