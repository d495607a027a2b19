#pragma once

#include "progression/WorkerFactoryUpgradeData.h"

namespace gy {

// The sale workers' tables.
class SaleNPCFactoryUpgradeData : public WorkerFactoryUpgradeData<SaleNPCFactoryUpgradeData> {};

}  // namespace gy
