#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Vec3.h"
#include "progression/AreaRegistry.h"

namespace gy {

class GameObject;

// What the two worker managers share: restoring the saved workers of their factories, and making one worker.

// Every listed factory gets the workers of its saved count stage, then its saved speed stage. Utilities read
// the stages (clamped to the table as they are read).
template <typename Utilities, typename Factory>
void RestoreWorkerFactories(const std::vector<AreaEntry<Factory>>& entries) {
    for (const AreaEntry<Factory>& entry : entries) {
        Factory* factory = entry.TargetRef;
        if (!factory) continue;
        const int count = Utilities::GetAgentCount(Utilities::GetNPCSlaveCountStage(entry.id));
        for (int i = 0; i < count; ++i) factory->InstantiateSlave();
        factory->SetSlaveSpeed(Utilities::GetNPCSlaveSpeedStage(entry.id));
    }
}

// A worker made from the template at `spawnPosition` (the template's own rotation), given its pickup and
// delivery points; nullptr, with the log saying why, when the template is unknown or is no worker.
GameObject* InstantiateWorker(std::string_view templateName, Vec3 spawnPosition, Vec3 startPosition, Vec3 endPosition);

}  // namespace gy
