#pragma once

#include "progression/WorkerFactoryUpgradeData.h"

namespace gy {

// The production workers' tables.
class NPCFactoryUpgradeData : public WorkerFactoryUpgradeData<NPCFactoryUpgradeData> {};

}  // namespace gy
