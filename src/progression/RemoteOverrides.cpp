/*
 * Builds the two tables that tie remote configuration keys to the values they overwrite. Each is
 * built on its first request and shared from then on. The entries hold references and spans into
 * static data, so RemoteConfigManager, writing through an entry, changes the very numbers the game
 * reads.
 */
#include "progression/RemoteOverrides.h"

#include <fmt/format.h>

#include "progression/ConveyorBeltUtilities.h"
#include "progression/NPCSlaveUtilities.h"
#include "progression/ParkingAreaUtilities.h"
#include "progression/PlayerData.h"
#include "progression/RemoteConfigManager.h"
#include "progression/SaleAreaUtilities.h"
#include "progression/SaleNPCSlaveUtilities.h"
#include "progression/UnlockableAreaData.h"

namespace gy {

namespace {
// Used both in the key names and as the level passed to the row getters, so it must not exceed the
// levels those getters know.
constexpr int kAreaLevels = 5;
// An area is paid in sixtieths of its price: below 60 a payment is 0 and the area could never open.
constexpr int kLeastUnlockPrice = 60;

// Pairs each key with the row its getter returns by reference. At level 2 the first loop adds
// "Area2ConveyorBeltSpeedUpgrade" and "Area2ConveyorBeltIncomeUpgrade" with the rows of level 2.
std::vector<RemoteOverrides::List> BuildLists() {
    std::vector<RemoteOverrides::List> lists;
    // `auto&` keeps the row a reference, so the span views the table itself and not a copy that
    // dies with the call. The row's element type, int or float, picks the variant's alternative
    // and with it the parser used later.
    auto add = [&lists](std::string key, auto& row) { lists.push_back({std::move(key), std::span(row)}); };
    for (int level = 1; level <= kAreaLevels; ++level) {
        add(fmt::format("Area{}ConveyorBeltSpeedUpgrade", level),
            ConveyorBeltUtilities::GetSpeedValue(level));
        add(fmt::format("Area{}ConveyorBeltIncomeUpgrade", level),
            ConveyorBeltUtilities::GetIncomeValue(level));
    }
    for (int level = 1; level <= kAreaLevels; ++level) {
        add(fmt::format("Area{}NPCSpeedUpgrade", level), NPCSlaveUtilities::GetSpeedValue(level));
        add(fmt::format("Area{}NPCCountUpgrade", level), NPCSlaveUtilities::GetCountValue(level));
    }
    for (int level = 1; level <= kAreaLevels; ++level) {
        add(fmt::format("Area{}SaleSpeedUpgrade", level), SaleAreaUtilities::GetSpeedValue(level));
    }
    for (int level = 1; level <= kAreaLevels; ++level) {
        add(fmt::format("Area{}ParkingCapacityUpgrade", level),
            ParkingAreaUtilities::GetCapacityValue(level));
    }
    for (int level = 1; level <= kAreaLevels; ++level) {
        add(fmt::format("Area{}SaleNPCSpeedUpgrade", level), SaleNPCSlaveUtilities::GetSpeedValue(level));
        add(fmt::format("Area{}SaleNPCCountUpgrade", level), SaleNPCSlaveUtilities::GetCountValue(level));
    }
    // These rows have eleven entries where a PriceRow has four; the span carries the length, so
    // both kinds go through the same code.
    add("PlayerCapacityValues", PlayerData::PlayerCapacityValues);
    add("PlayerSpeedValues", PlayerData::PlayerSpeedValues);
    add("PlayerSpeedUpgrade", PlayerData::PlayerSpeedPrices);
    add("PlayerCapacityUpgrade", PlayerData::PlayerCapacityPrices);
    return lists;
}
}  // namespace

const std::vector<RemoteOverrides::Integer>& RemoteOverrides::Integers() {
    using Unlock = UnlockableAreaData;
    // The fallbacks are constants, not the targets' current values, so a key missing from a later
    // announcement undoes an earlier override. The timers name no least value and take any number;
    // an unlock price of 59 is refused, since 59 / 60 is 0.
    static const std::vector<Integer> integers{
        {"RateUsTimerDuration", RemoteConfigManager::kDefaultRateUsTimerDuration,
         RemoteConfigManager::RateUsTimerDuration},
        {"FirstInterTimerDuration", RemoteConfigManager::kDefaultFirstInterTimerDuration,
         RemoteConfigManager::FirstInterTimerDuration},
        {"RegularInterTimerDuration", RemoteConfigManager::kDefaultRegularInterTimerDuration,
         RemoteConfigManager::RegularInterTimerDuration},
        {"Area1UnlockPrice", Unlock::kBuiltInUnlockPrices[0], Unlock::UnlockPriceLevel1, kLeastUnlockPrice},
        {"Area2UnlockPrice", Unlock::kBuiltInUnlockPrices[1], Unlock::UnlockPriceLevel2, kLeastUnlockPrice},
        {"Area3UnlockPrice", Unlock::kBuiltInUnlockPrices[2], Unlock::UnlockPriceLevel3, kLeastUnlockPrice},
        {"Area4UnlockPrice", Unlock::kBuiltInUnlockPrices[3], Unlock::UnlockPriceLevel4, kLeastUnlockPrice},
        {"Area5UnlockPrice", Unlock::kBuiltInUnlockPrices[4], Unlock::UnlockPriceLevel5, kLeastUnlockPrice},
    };
    return integers;
}

const std::vector<RemoteOverrides::List>& RemoteOverrides::Lists() {
    static const std::vector<List> lists = BuildLists();
    return lists;
}

}  // namespace gy
