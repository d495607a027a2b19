/*
 * Pins the built-in balancing numbers: upgrade prices by area level and stage, unlock prices,
 * money piles per car, stage effects and the player's curve. The price lookups share one
 * signature, so PriceKinds() lists them beside their expected tables and several tests walk that
 * list. Since a lookup returns a reference, the tests compare addresses as well as values, to tell
 * a shared row from an equal one. A deliberate change of balance has to be made here too.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "progression/ConveyorBeltUpgradeDat.h"
#include "progression/ConveyorBeltUtilities.h"
#include "progression/NPCFactoryUpgradeData.h"
#include "progression/NPCSlaveUtilities.h"
#include "progression/ParkingAreaData.h"
#include "progression/ParkingAreaUtilities.h"
#include "progression/PlayerData.h"
#include "progression/SaleAreaData.h"
#include "progression/SaleAreaUtilities.h"
#include "progression/SaleNPCSlaveUtilities.h"
#include "progression/UnlockableAreaUtilities.h"

namespace gy {
namespace {

using RowByLevel = PriceRow& (*)(int);

// One price lookup with the rows it should give. The lookup takes levels counted from 1, while the
// expected array is indexed from 0.
struct PriceKind {
    const char* name;
    RowByLevel row;
    std::array<PriceRow, 5> expected;  // levels 1 … 5
};

// A column is the stage the upgrade starts from: 1500 takes a level-1 line from stage 0 to 1, and
// 5000 from stage 2 to 3. Stage 3 is the last, so its column holds kMaxedPrice instead of a price.
constexpr std::array<PriceRow, 5> kLinePrices{{{1500, 3000, 5000, kMaxedPrice},
                                               {15000, 30000, 60000, kMaxedPrice},
                                               {100000, 150000, 250000, kMaxedPrice},
                                               {275000, 400000, 700000, kMaxedPrice},
                                               {900000, 1250000, 2000000, kMaxedPrice}}};
constexpr std::array<PriceRow, 5> kWorkerPrices{{{1000, 4000, 8000, kMaxedPrice},
                                                 {22500, 37500, 95000, kMaxedPrice},
                                                 {200000, 350000, 750000, kMaxedPrice},
                                                 {600000, 1000000, 2250000, kMaxedPrice},
                                                 {1800000, 3200000, 6500000, kMaxedPrice}}};
constexpr std::array<PriceRow, 5> kParkingAndSalePrices{{{4000, 8000, 12000, kMaxedPrice},
                                                         {50000, 100000, 200000, kMaxedPrice},
                                                         {300000, 500000, 800000, kMaxedPrice},
                                                         {600000, 900000, 1400000, kMaxedPrice},
                                                         {900000, 1600000, 2400000, kMaxedPrice}}};

// Built once and returned by reference, so that nested loops over it see the same elements. The
// separate-tables test skips a kind by comparing element addresses, which would not work on two
// copies.
const std::vector<PriceKind>& PriceKinds() {
    static const std::vector<PriceKind> kinds{
        {"line speed", &ConveyorBeltUtilities::GetSpeedValue, kLinePrices},
        {"line income", &ConveyorBeltUtilities::GetIncomeValue, kLinePrices},
        {"worker speed", &NPCSlaveUtilities::GetSpeedValue, kWorkerPrices},
        {"worker count", &NPCSlaveUtilities::GetCountValue, kWorkerPrices},
        {"sale worker speed", &SaleNPCSlaveUtilities::GetSpeedValue, kWorkerPrices},
        {"sale worker count", &SaleNPCSlaveUtilities::GetCountValue, kWorkerPrices},
        {"parking capacity", &ParkingAreaUtilities::GetCapacityValue, kParkingAndSalePrices},
        {"sale speed", &SaleAreaUtilities::GetSpeedValue, kParkingAndSalePrices},
    };
    return kinds;
}

TEST(UpgradeTablesTest, BuiltInPriceRowsByAreaLevel) {
    for (const PriceKind& kind : PriceKinds()) {
        for (int level = 1; level <= 5; ++level) {
            EXPECT_EQ(kind.row(level), kind.expected[level - 1]) << kind.name << " level " << level;
        }
    }
    EXPECT_EQ(ConveyorBeltUtilities::GetSpeedValue(1)[0], 1500) << "a level-1 line's first speed upgrade";
    for (int level = 1; level <= 5; ++level) {
        // The extra parentheses keep the commas of the array from being read as further macro
        // arguments.
        EXPECT_EQ(UnlockableAreaUtilities::GetUnlockPrice(level),
                  (std::array{20000, 400000, 2500000, 7500000, 25000000}[level - 1]));
    }
}

// The rows are returned as non-const references, so if two kinds shared one, writing a price
// through the first would change the second as well. Equal numbers, as in the speed and income
// rows of a line, are therefore not enough.
TEST(UpgradeTablesTest, EqualRowsAreStillSeparateTables) {
    for (const PriceKind& kind : PriceKinds()) {
        for (const PriceKind& other : PriceKinds()) {
            // A kind does share its row with itself, so it is left out.
            if (&kind == &other) continue;
            EXPECT_NE(&kind.row(1), &other.row(1)) << kind.name << " shares its row with " << other.name;
        }
    }
}

TEST(UpgradeTablesTest, LevelsOutsideOneToFourUseTheLevelFiveRow) {
    // Covers zero, a negative level, level 5 itself and levels just and far above it. Comparing
    // addresses shows that the very same row comes back, not an equal copy.
    for (int level : {0, 5, 7, -1, 1000}) {
        for (const PriceKind& kind : PriceKinds()) {
            EXPECT_EQ(&kind.row(level), &kind.row(5)) << kind.name << " level " << level;
        }
        EXPECT_EQ(&ConveyorBeltUtilities::GetSpawnAmountValue(level),
                  &ConveyorBeltUpgradeDat::moneySpawnAmountPerCarLevel5);
        EXPECT_EQ(UnlockableAreaUtilities::GetUnlockPrice(level), 25000000) << level;
    }
    // The other half of the rule: a lookup that gave the level-5 row for every level would pass
    // the loop above.
    for (int level = 1; level <= 4; ++level) {
        EXPECT_NE(&ConveyorBeltUtilities::GetSpeedValue(level), &ConveyorBeltUtilities::GetSpeedValue(5))
            << level;
    }
}

TEST(UpgradeTablesTest, IncomeRowsGivePilesPerCarAndTheLabelAmount) {
    // Rows are levels and columns are income stages. The counts do not keep rising with the level:
    // levels 3 and 4 are equal, and level 5 starts lower, at 2 piles.
    const std::array<std::array<int, 4>, 5> piles{
        {{1, 2, 3, 5}, {2, 3, 4, 5}, {3, 4, 5, 8}, {3, 4, 5, 8}, {2, 3, 4, 6}}};
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(ConveyorBeltUtilities::GetSpawnAmountValue(level), piles[level - 1]) << level;
    }
    // The label of a level-3 line at income stage 2: 5000 a pile, 5 piles.
    EXPECT_EQ(
        ConveyorBeltUpgradeDat::moneyBasePrice[3 - 1] * ConveyorBeltUtilities::GetSpawnAmountValue(3)[2],
        25000);
}

TEST(UpgradeTablesTest, StageEffects) {
    for (int stage = 0; stage <= SaleAreaData::maxSpeedStage; ++stage) {
        // Each duration has to be 0.35, as 0.35 * 3.5 = 1.225; the tolerant comparison absorbs the
        // rounding of that product.
        EXPECT_FLOAT_EQ(SaleAreaData::carSellDuration[stage] * 3.5f, 1.225f)
            << "sale speed never changes the sale";
    }
    // The displayed values do climb from 1 to 3, although the durations above stay the same.
    EXPECT_EQ(SaleAreaData::speedValueText, (std::array{1.0f, 1.5f, 2.0f, 3.0f}));
    EXPECT_EQ(NPCFactoryUpgradeData::agentCount[0], 0) << "no workers before the first count upgrade";
    EXPECT_EQ(NPCFactoryUpgradeData::agentCount[NPCFactoryUpgradeData::maxCountStage], 3);
    EXPECT_EQ(ParkingAreaData::maxCapacities, (std::array{9, 15, 21, 30}));
    EXPECT_EQ(ConveyorBeltUpgradeDat::pathRequestSpeed, (std::array{0.6f, 0.5f, 0.4f, 0.25f}));
    // The last two stages are equal here, while the path request value above still drops from 0.4
    // to 0.25.
    EXPECT_EQ(ConveyorBeltUpgradeDat::processingMachineSpeed, (std::array{0.6f, 0.5f, 0.2f, 0.2f}));
}

TEST(UpgradeTablesTest, PlayerCurve) {
    // Eleven entries for stages 0 to 10. The steps are uneven, 2.5 from 31 to 33.5 and 0.5 at the
    // end, so the table cannot be replaced by a formula with a constant step.
    EXPECT_EQ(PlayerData::PlayerSpeedValues,
              (std::array{25.0f, 26.5f, 28.0f, 29.5f, 31.0f, 33.5f, 35.0f, 36.5f, 38.0f, 39.5f, 40.0f}));
    EXPECT_EQ(PlayerData::PlayerCapacityValues, (std::array{10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30}));
    const std::array prices{7500,   16000,   50000,   125000,  250000,     500000,
                            800000, 1200000, 1700000, 2300000, kMaxedPrice};
    EXPECT_EQ(PlayerData::PlayerSpeedPrices, prices);
    EXPECT_EQ(PlayerData::PlayerCapacityPrices, prices);
    // Speed and capacity cost the same, yet each has its own array, so one can change without the
    // other.
    EXPECT_NE(PlayerData::PlayerSpeedPrices.data(), PlayerData::PlayerCapacityPrices.data());
    EXPECT_EQ(PlayerData::PlayerSpeedPrices[PlayerData::MaxSpeedLevel], kMaxedPrice);
}

}  // namespace
}  // namespace gy
