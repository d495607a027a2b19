/*
 * Binds the shared worker factory utilities to the sale workers' tables and saved keys.
 */
#pragma once

#include <string_view>

#include "progression/SaleNPCFactoryUpgradeData.h"
#include "progression/WorkerFactoryUtilities.h"

namespace gy {

// Stages already saved are found only under these prefixes.
struct SaleNPCSlaveKeys {
    static constexpr std::string_view speed = "salenpcslave_speed";
    static constexpr std::string_view count = "salenpcslave_count";
};

// Sale worker factories.
using SaleNPCSlaveUtilities = WorkerFactoryUtilities<SaleNPCFactoryUpgradeData, SaleNPCSlaveKeys>;

}  // namespace gy
