/*
 * Checks that upgrade stages and unlock percentages written through the progression utilities land
 * in PlayerPrefs under the expected keys and come back unchanged. Kinds() wraps the differently
 * typed getters and setters as plain int functions, so one loop can put each kind of stage through
 * the same steps. Two tests loop over that table, and the others call the utilities directly. The
 * last one swaps a file-backed store in and out of PlayerPrefs, which has to follow the lifetime
 * of that store.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "progression/ConveyorBeltUtilities.h"
#include "progression/NPCSlaveUtilities.h"
#include "progression/ParkingAreaUtilities.h"
#include "progression/PlayerUtilities.h"
#include "progression/SaleAreaUtilities.h"
#include "progression/SaleNPCSlaveUtilities.h"
#include "progression/UnlockableAreaUtilities.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace gy {
namespace {

// One kind of saved stage, read and written as a plain int through its utility.
struct StageKind {
    // The save key is this prefix with the id appended and no separator, as in
    // "conveyor_speedline2"; for the two player kinds the prefix is the whole key.
    std::string keyPrefix;
    std::function<int(const std::string&)> get;
    std::function<void(const std::string&, int)> set;
};

// Stage is deduced from both pointers, so a getter and a setter of different stage types do not
// compile together. The casts do no range check, so what the getter returns reaches the test as it
// is.
template <typename Stage>
StageKind Kind(std::string prefix, Stage (*get)(std::string_view), void (*set)(std::string_view, Stage)) {
    return {std::move(prefix), [get](const std::string& id) { return static_cast<int>(get(id)); },
            [set](const std::string& id, int value) { set(id, static_cast<Stage>(value)); }};
}

std::vector<StageKind> Kinds() {
    return {
        Kind("conveyor_speed", &ConveyorBeltUtilities::GetConveyorSpeedStage,
             &ConveyorBeltUtilities::SetConveyorSpeedStage),
        Kind("conveyor_income", &ConveyorBeltUtilities::GetConveyorIncomeStage,
             &ConveyorBeltUtilities::SetConveyorIncomeStage),
        Kind("npcslave_speed", &NPCSlaveUtilities::GetNPCSlaveSpeedStage,
             &NPCSlaveUtilities::SetNPCSlaveSpeedStage),
        Kind("npcslave_count", &NPCSlaveUtilities::GetNPCSlaveCountStage,
             &NPCSlaveUtilities::SetNPCSlaveCountStage),
        Kind("salenpcslave_speed", &SaleNPCSlaveUtilities::GetNPCSlaveSpeedStage,
             &SaleNPCSlaveUtilities::SetNPCSlaveSpeedStage),
        Kind("salenpcslave_count", &SaleNPCSlaveUtilities::GetNPCSlaveCountStage,
             &SaleNPCSlaveUtilities::SetNPCSlaveCountStage),
        Kind("parking_capacity", &ParkingAreaUtilities::GetParkingCapacityStage,
             &ParkingAreaUtilities::SetParkingCapacityStage),
        Kind("sale_speed", &SaleAreaUtilities::GetSaleSpeedStage, &SaleAreaUtilities::SetSaleSpeedStage),
        {"player_speed", [](const std::string&) { return PlayerUtilities::GetPlayerSpeedStage(); },
         [](const std::string&, int value) { PlayerUtilities::SetPlayerSpeedStage(value); }},
        {"player_capacity", [](const std::string&) { return PlayerUtilities::GetPlayerCapacityStage(); },
         [](const std::string&, int value) { PlayerUtilities::SetPlayerCapacityStage(value); }},
    };
}

bool IsPlayerKind(const StageKind& kind) {
    // Searching backwards from position 0 can match at the very start and nowhere else, which
    // makes this a prefix test.
    return kind.keyPrefix.rfind("player_", 0) == 0;
}

class SavedStageTest : public test::EngineTest {};

TEST_F(SavedStageTest, EachKindKeepsItsStageUnderItsPrefixAndTheId) {
    for (const StageKind& kind : Kinds()) {
        // Player stages have no id: their wrappers ignore the argument, so an empty one makes the
        // key come out as the bare prefix.
        const std::string id = IsPlayerKind(kind) ? "" : "line2";
        const std::string key = kind.keyPrefix + id;
        // Also catches two kinds sharing a key: the earlier one has written it by now.
        EXPECT_EQ(kind.get(id), 0) << key << " is absent on a fresh save";

        kind.set(id, 3);
        // The fallback of -1 is no valid stage, so a missing key cannot pass for a stored value.
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 3) << key;
        EXPECT_EQ(kind.get(id), 3) << key;

        // Written past the utility on purpose: a getter that kept the 3 from the set above would
        // fail the next check.
        PlayerPrefs::SetInt(key, 2);
        EXPECT_EQ(kind.get(id), 2) << key << " is read at the moment of use";
        // A player kind would answer 2 here, because it ignores the id it is given.
        if (!IsPlayerKind(kind)) {
            EXPECT_EQ(kind.get("line1"), 0) << key << " belongs to line2 only";
        }
    }
}

// A save is outside input: a stage it holds beyond its kind's range reads as the nearest real stage, with
// a line naming the key, so no table is ever indexed outside.
TEST_F(SavedStageTest, AStageOutsideItsRangeReadsAsTheNearestStage) {
    for (const StageKind& kind : Kinds()) {
        const std::string key = kind.keyPrefix + (IsPlayerKind(kind) ? "" : "line1");
        // The highest valid stage, not the number of stages: 0 to 10 for the player, 0 to 3 for
        // the rest.
        const int last = IsPlayerKind(kind) ? 10 : 3;
        const std::pair<int, int> cases[] = {
            {-1, 0}, {INT_MIN, 0}, {last + 1, last}, {INT_MAX, last}, {last, last}};
        // With last = 3, a saved 4 reads as 3 and logs one line, while a saved 3 reads as 3 and
        // logs none. The capture is made anew for each pair and the getter runs once within it, so
        // the expected count is exactly 0 or 1.
        for (auto [saved, read] : cases) {
            LogCapture log;
            PlayerPrefs::SetInt(key, saved);
            EXPECT_EQ(kind.get("line1"), read) << key << " = " << saved;
            EXPECT_EQ(log.Count("saved " + key + " = "), saved == read ? 0 : 1) << key << " = " << saved;
            EXPECT_EQ(PlayerPrefs::GetInt(key), saved) << "a read writes nothing back";
        }
    }
}

TEST_F(SavedStageTest, ThePlayerStagesGoUpToTen) {
    // The two stages differ so that a mix-up of their keys would show.
    PlayerUtilities::SetPlayerSpeedStage(10);
    PlayerUtilities::SetPlayerCapacityStage(7);
    EXPECT_EQ(PlayerUtilities::GetPlayerSpeedStage(), 10);
    EXPECT_EQ(PlayerUtilities::GetPlayerCapacityStage(), 7);
}

TEST_F(SavedStageTest, UnlockProgressIsAFloatPercentage) {
    // An area with no saved value counts as 0 percent paid. The values used here, such as 37.5,
    // are exact in binary, so comparing floats with EXPECT_EQ holds.
    EXPECT_EQ(UnlockableAreaUtilities::GetProgression("area2"), 0.0f);
    UnlockableAreaUtilities::SetProgression("area2", 37.5f);
    EXPECT_EQ(PlayerPrefs::Current().GetFloat("UnlockableArea_area2", -1.0f), 37.5f);
    EXPECT_EQ(UnlockableAreaUtilities::GetProgression("area2"), 37.5f);
    EXPECT_EQ(UnlockableAreaUtilities::GetProgression("area3"), 0.0f);
}

TEST_F(SavedStageTest, StagesSurviveReopeningTheSaveFile) {
    test::TempDir dir;
    {
        // This store lives in the inner block, so it is gone before the file is opened again and
        // the later reads have to come from disk.
        auto store = SettingsStore::Open(dir / "save.db");
        PlayerPrefs::Use(store.get());
        ConveyorBeltUtilities::SetConveyorIncomeStage("line1", ConveyorStage::Stage2);
        UnlockableAreaUtilities::SetProgression("area1", 12.5f);
        // PlayerPrefs was handed a bare pointer, so it must let go before the block ends and
        // destroys the store.
        PlayerPrefs::Use(nullptr);
    }
    auto store = SettingsStore::Open(dir / "save.db");
    PlayerPrefs::Use(store.get());
    EXPECT_EQ(ConveyorBeltUtilities::GetConveyorIncomeStage("line1"), ConveyorStage::Stage2);
    EXPECT_EQ(UnlockableAreaUtilities::GetProgression("area1"), 12.5f);
    PlayerPrefs::Use(nullptr);
}

}  // namespace
}  // namespace gy
