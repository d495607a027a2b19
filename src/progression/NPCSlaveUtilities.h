/*
 * Binds the shared worker factory helper to the production workers' tables and their two key
 * names, adding no logic of its own.
 */
#pragma once

#include <string_view>

#include "progression/NPCFactoryUpgradeData.h"
#include "progression/WorkerFactoryUtilities.h"

namespace gy {

struct NPCSlaveKeys {
    static constexpr std::string_view speed = "npcslave_speed";
    static constexpr std::string_view count = "npcslave_count";
};

// Production worker factories.
using NPCSlaveUtilities = WorkerFactoryUtilities<NPCFactoryUpgradeData, NPCSlaveKeys>;

}  // namespace gy
