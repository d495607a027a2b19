/*
 * Feeds JSON to the remote configuration through a local file and checks which game tables and
 * settings change, which values are refused and what is logged. A delivery is loaded first and
 * applied in a following frame by the manager, which then announces it to listeners. The price and
 * player tables are shared by the whole process, so each fixture holds a snapshot that puts them
 * back. Cases that loop over several deliveries also reset the row themselves, since a refused or
 * absent entry leaves whatever is there.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/services/RemoteConfig.h"
#include "progression/ConveyorBeltUtilities.h"
#include "progression/NPCSlaveUtilities.h"
#include "progression/ParkingAreaUtilities.h"
#include "progression/PlayerData.h"
#include "progression/RemoteConfigManager.h"
#include "progression/RemoteOverrides.h"
#include "progression/SaleAreaUtilities.h"
#include "progression/SaleNPCSlaveUtilities.h"
#include "progression/UnlockableAreaUtilities.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace gy {
namespace {

// Every value remote configuration may overwrite, put back when the test ends: the tables are process-wide.
class TableSnapshot {
public:
    // Copies the values out of every target that the overrides list. The rows are views of int or
    // float tables, so their elements are copied into vectors owned by the snapshot.
    TableSnapshot() {
        for (const auto& setting : RemoteOverrides::Integers()) integers_.push_back(setting.target);
        for (const auto& list : RemoteOverrides::Lists()) {
            std::visit([this](auto row) { rows_.emplace_back(std::vector(row.begin(), row.end())); },
                       list.row);
        }
    }
    // Values go back by position, so the override lists must have the same order and size as when
    // the snapshot was taken.
    ~TableSnapshot() {
        for (std::size_t i = 0; i < integers_.size(); ++i)
            RemoteOverrides::Integers()[i].target = integers_[i];
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            std::visit(
                [this, i](auto row) {
                    // The element type of the current row selects the saved vector. Entry i was
                    // saved from the same row, so the types agree.
                    const auto& saved = std::get<std::vector<typename decltype(row)::value_type>>(rows_[i]);
                    // The row is passed by value, but it is a view: the copy writes into the real
                    // table.
                    std::copy(saved.begin(), saved.end(), row.begin());
                },
                RemoteOverrides::Lists()[i].row);
        }
    }

private:
    std::vector<int> integers_;
    std::vector<std::variant<std::vector<int>, std::vector<float>>> rows_;
};

class RemoteConfigManagerTest : public test::EngineTest {
protected:
    // Members are initialised before this body runs, so the snapshot is taken before the manager
    // exists and can apply anything.
    RemoteConfigManagerTest() {
        manager = GameObject::Create("RemoteConfig")->AddComponent<RemoteConfigManager>();
        announced =
            ScopedConnection<>(RemoteConfigManager::OnRemoteConfigLoaded, [this] { ++announcements; });
    }

    // Delivers `json` through the local back-end and lets the frame announce it.
    void Deliver(const std::string& json) {
        // The temporary stream closes the file at the end of this statement, before it is loaded.
        // Opening it also clears the old text, so each delivery replaces the whole configuration
        // instead of adding to it.
        std::ofstream(file) << json;
        ASSERT_TRUE(RemoteConfig::LoadLocal(file));
        // Loading alone applies nothing; the manager acts on it during this frame.
        Frames(1);
    }

    // Declared first and therefore destroyed last, so the tables are restored after the other
    // members here are gone.
    TableSnapshot tables;
    test::TempDir dir;
    // Built from the directory, so it must stay declared after it.
    std::filesystem::path file = dir / "remote_config.json";
    RemoteConfigManager* manager = nullptr;
    int announcements = 0;
    // Disconnects when the fixture is destroyed, which matters because the callback writes to the
    // fixture's counter.
    ScopedConnection<> announced;
};

// Built-in prices for the worker count at level 2. The sale workers' row starts with the same
// numbers.
const PriceRow kWorkerCountLevel2{22500, 37500, 95000, kMaxedPrice};
// Built-in player speeds, used both as the expected value and to reset the table between cases.
const std::array<float, 11> kPlayerSpeeds{25.0f, 26.5f, 28.0f, 29.5f, 31.0f, 33.5f,
                                          35.0f, 36.5f, 38.0f, 39.5f, 40.0f};

TEST_F(RemoteConfigManagerTest, AShorterListOverwritesOnlyTheFirstEntriesOfItsOwnRow) {
    Deliver(R"({"Area1ConveyorBeltSpeedUpgrade": "100,200"})");
    // Two entries arrive for a row of four, so 5000 and the closing marker stay.
    EXPECT_EQ(ConveyorBeltUtilities::GetSpeedValue(1), (PriceRow{100, 200, 5000, kMaxedPrice}));
    EXPECT_EQ(ConveyorBeltUtilities::GetIncomeValue(1), (PriceRow{1500, 3000, 5000, kMaxedPrice}));
    EXPECT_EQ(ConveyorBeltUtilities::GetSpeedValue(2)[0], 15000);
    EXPECT_EQ(PlayerData::PlayerSpeedValues, kPlayerSpeeds) << "absent lists leave their rows";
}

// Malformed lists are dropped whole and silently. A well-formed price below 1 would divide by zero or make
// paying add money: that entry alone is refused, by name, and keeps its value.
TEST_F(RemoteConfigManagerTest, IntegerListsAreTakenWholeOrNotAtAllAndPricesBelowOneAreRefused) {
    // The text delivered, the row expected afterwards, and how many entries must be refused in the
    // log.
    struct Case {
        const char* text;
        PriceRow expected;
        int refused;
    };
    // Blanks around a number and one plus sign are accepted. 2147483648 is one more than an int
    // can hold, so the list is malformed and dropped without a message, while -2147483648 fits and
    // is refused as a price. "1,000" is two entries, 1 and 0, of which only the second is refused.
    const Case cases[] = {
        {"1,x,3", kWorkerCountLevel2, 0},
        {"1,2,", kWorkerCountLevel2, 0},
        {"", kWorkerCountLevel2, 0},
        {"1 2", kWorkerCountLevel2, 0},
        {"1.5", kWorkerCountLevel2, 0},
        {"2147483648", kWorkerCountLevel2, 0},
        {"++1", kWorkerCountLevel2, 0},
        {" +7 ,\\t8 ", {7, 8, 95000, kMaxedPrice}, 0},  // a JSON tab escape
        {"5,-8", {5, 37500, 95000, kMaxedPrice}, 1},
        {"-2147483648", kWorkerCountLevel2, 1},
        {"1,000", {1, 37500, 95000, kMaxedPrice}, 1},
        {"10,20,30,40", {10, 20, 30, 40}, 0},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so the count covers this delivery alone.
        LogCapture log;
        // Doubled braces are how the formatter writes a single literal brace.
        Deliver(fmt::format(R"({{"Area2NPCCountUpgrade": "{}"}})", c.text));
        EXPECT_EQ(NPCSlaveUtilities::GetCountValue(2), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(log.Count("(Remote Config)---> Area2NPCCountUpgrade entry"), c.refused)
            << '"' << c.text << '"';
        EXPECT_EQ(SaleNPCSlaveUtilities::GetCountValue(2), kWorkerCountLevel2)
            << "sale workers have their own row";
        // Put back by hand, because the next case expects the entries it does not change to hold
        // the built-in prices.
        NPCSlaveUtilities::GetCountValue(2) = kWorkerCountLevel2;
    }
}

TEST_F(RemoteConfigManagerTest, ABadFloatPieceReadsAsZeroAndTheOthersApply) {
    // Float lists are handled piece by piece, unlike the integer lists: a bad piece becomes 0 and
    // is reported, and its neighbours still apply.
    struct Case {
        const char* text;
        std::vector<float> firstEntries;
        int reported;
    };
    // Most rows check one entry more than the list supplies, such as 29.5 at index 3, to show that
    // the table beyond it is unchanged. An empty text counts as one bad piece and sets entry 0 to
    // 0. A number too large for a float and "nan" both read as 0, and "3,5" is two speeds, not
    // three and a half.
    const Case cases[] = {
        {"30,abc,32", {30.0f, 0.0f, 32.0f, 29.5f}, 1},
        {" 1.5e1 , -2.25 ,.5", {15.0f, -2.25f, 0.5f, 29.5f}, 0},
        {"30,,1e60,nan", {30.0f, 0.0f, 0.0f, 0.0f}, 3},
        {"", {0.0f, 26.5f}, 1},
        {"3,5", {3.0f, 5.0f, 28.0f}, 0},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Deliver(fmt::format(R"({{"PlayerSpeedValues": "{}"}})", c.text));
        for (std::size_t i = 0; i < c.firstEntries.size(); ++i) {
            EXPECT_FLOAT_EQ(PlayerData::PlayerSpeedValues[i], c.firstEntries[i])
                << '"' << c.text << "\" entry " << i;
        }
        // No list here is long enough to reach the last entry, so it must keep its value.
        EXPECT_FLOAT_EQ(PlayerData::PlayerSpeedValues[10], 40.0f);
        EXPECT_EQ(log.Count("(Remote Config)---> PlayerSpeedValues entry"), c.reported) << c.text;
        PlayerData::PlayerSpeedValues = kPlayerSpeeds;
    }
}

TEST_F(RemoteConfigManagerTest, AListLongerThanItsTableFillsTheTableAndWarns) {
    LogCapture log;
    Deliver(R"({"Area5ParkingCapacityUpgrade": "1,2,3,4,5,6",
                "PlayerSpeedValues": "1,2,3,4,5,6,7,8,9,10,11,12",
                "PlayerCapacityUpgrade": "1,2,3,4,5,6,7,8,9,10,11"})");
    // The row holds four prices, so the 5 and 6 at the end of the list are dropped.
    EXPECT_EQ(ParkingAreaUtilities::GetCapacityValue(5), (PriceRow{1, 2, 3, 4}));
    EXPECT_EQ(PlayerData::PlayerSpeedValues,
              (std::array{1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 7.f, 8.f, 9.f, 10.f, 11.f}));
    EXPECT_EQ(PlayerData::PlayerCapacityPrices, (std::array{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(log.Count("Area5ParkingCapacityUpgrade has 6 entries but its table holds 4"), 1);
    EXPECT_EQ(log.Count("PlayerSpeedValues has 12 entries but its table holds 11"), 1);
    EXPECT_EQ(log.Count("PlayerCapacityUpgrade has"), 0) << "a list of exactly the table's size is no excess";
}

TEST_F(RemoteConfigManagerTest, EachAreaKeyReachesTheRowOfItsKindAndLevel) {
    // Pairs a key, with a gap for the area number, with the function that returns the row the key
    // should write to.
    struct Kind {
        const char* keyPattern;
        PriceRow& (*row)(int);
    };
    const Kind kinds[] = {
        {"Area{}ConveyorBeltSpeedUpgrade", &ConveyorBeltUtilities::GetSpeedValue},
        {"Area{}ConveyorBeltIncomeUpgrade", &ConveyorBeltUtilities::GetIncomeValue},
        {"Area{}NPCSpeedUpgrade", &NPCSlaveUtilities::GetSpeedValue},
        {"Area{}NPCCountUpgrade", &NPCSlaveUtilities::GetCountValue},
        {"Area{}SaleSpeedUpgrade", &SaleAreaUtilities::GetSpeedValue},
        {"Area{}ParkingCapacityUpgrade", &ParkingAreaUtilities::GetCapacityValue},
        {"Area{}SaleNPCSpeedUpgrade", &SaleNPCSlaveUtilities::GetSpeedValue},
        {"Area{}SaleNPCCountUpgrade", &SaleNPCSlaveUtilities::GetCountValue},
    };
    // A value of its own for every key: 100 × kind + level.
    std::string json =
        R"({"PlayerCapacityValues": "901", "PlayerSpeedUpgrade": "902", "PlayerCapacityUpgrade": "903")";
    // Each pair is added with a leading comma, because the player keys have already opened the
    // object. The closing brace is added on delivery.
    for (int k = 0; k < std::ssize(kinds); ++k) {
        for (int level = 1; level <= 5; ++level) {
            // As an example, kind 2 at level 3 sends 203 under Area3NPCSpeedUpgrade. The smallest
            // value is 1, so none is refused as a price. The pattern is known only at run time,
            // which the formatter has to be told.
            json += fmt::format(R"(, "{}": "{}")", fmt::format(fmt::runtime(kinds[k].keyPattern), level),
                                100 * k + level);
        }
    }
    Deliver(json + "}");

    // Checked only after the whole delivery is applied, so a key that wrote to another key's row
    // would show up as a wrong number.
    for (int k = 0; k < std::ssize(kinds); ++k) {
        for (int level = 1; level <= 5; ++level) {
            EXPECT_EQ(kinds[k].row(level)[0], 100 * k + level) << kinds[k].keyPattern << " level " << level;
        }
    }
    EXPECT_EQ(PlayerData::PlayerCapacityValues[0], 901);
    EXPECT_EQ(PlayerData::PlayerSpeedPrices[0], 902);
    EXPECT_EQ(PlayerData::PlayerCapacityPrices[0], 903);
    // A list with one entry leaves the second price as it was.
    EXPECT_EQ(PlayerData::PlayerCapacityPrices[1], 16000);
}

TEST_F(RemoteConfigManagerTest, IntegersTakeTheirValueAndAMissingKeyRestoresTheDefault) {
    // The number in quotes is accepted just like the plain ones.
    Deliver(R"({"RateUsTimerDuration": 30, "RegularInterTimerDuration": "90", "Area3UnlockPrice": 1234})");
    EXPECT_EQ(RemoteConfigManager::RateUsTimerDuration, 30);
    EXPECT_EQ(RemoteConfigManager::FirstInterTimerDuration, 60);
    EXPECT_EQ(RemoteConfigManager::RegularInterTimerDuration, 90);
    EXPECT_EQ(UnlockableAreaUtilities::GetUnlockPrice(3), 1234);
    EXPECT_EQ(UnlockableAreaUtilities::GetUnlockPrice(4), 7500000);

    // This delivery names only one key. The integers set before fall back to their defaults,
    // whereas a list missing from a delivery leaves its row alone.
    Deliver(R"({"FirstInterTimerDuration": 15})");
    EXPECT_EQ(RemoteConfigManager::RateUsTimerDuration, 120);
    EXPECT_EQ(RemoteConfigManager::FirstInterTimerDuration, 15);
    EXPECT_EQ(UnlockableAreaUtilities::GetUnlockPrice(3), 2500000);
}

// An area is paid in sixtieths of its price, so below 60 it could never open; such a price keeps the
// built-in.
TEST_F(RemoteConfigManagerTest, UnlockPricesBelowSixtyAreRefusedForTheBuiltInOne) {
    LogCapture log;
    // 59 and 60 sit on either side of the limit; at 60 each sixtieth is still a whole 1.
    Deliver(
        R"({"Area1UnlockPrice": 59, "Area2UnlockPrice": 0, "Area3UnlockPrice": -5, "Area4UnlockPrice": 60})");
    EXPECT_EQ(UnlockableAreaUtilities::GetUnlockPrice(1), 20000);
    EXPECT_EQ(UnlockableAreaUtilities::GetUnlockPrice(2), 400000);
    EXPECT_EQ(UnlockableAreaUtilities::GetUnlockPrice(3), 2500000);
    EXPECT_EQ(UnlockableAreaUtilities::GetUnlockPrice(4), 60);
    // Three of the four prices are refused, and each is reported once.
    EXPECT_EQ(log.Count("is below 60; the built-in"), 3);
}

TEST_F(RemoteConfigManagerTest, AnnouncesOnceAfterApplyingAndStopsListeningWithItsObject) {
    LogCapture log;
    int speedSeen = 0;
    // Reads the table inside the callback, so it records what a listener finds at the moment of
    // the announcement.
    ScopedConnection<> reader(RemoteConfigManager::OnRemoteConfigLoaded,
                              [&] { speedSeen = ConveyorBeltUtilities::GetSpeedValue(1)[0]; });
    // Written and loaded by hand, since the fixture's helper would run a frame at once and hide
    // the state in between.
    std::ofstream(file) << R"({"Area1ConveyorBeltSpeedUpgrade": "11"})";
    ASSERT_TRUE(RemoteConfig::LoadLocal(file));
    EXPECT_EQ(ConveyorBeltUtilities::GetSpeedValue(1)[0], 1500) << "nothing applies before the frame";

    // Two frames more than needed, to show that one load is announced only once.
    Frames(3);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(speedSeen, 11) << "listeners hear of the new values after they are in place";
    EXPECT_EQ(log.Count("(Remote Config)---> Remote Config Loaded "), 1);

    Destroy(&manager->gameObject());
    // Lets the destruction take effect before the next delivery arrives.
    Frames(1);
    Deliver(R"({"Area1ConveyorBeltSpeedUpgrade": "22"})");
    // The new file is loaded, but with the manager gone the counter stays at 1 and the table keeps
    // 11 instead of taking 22.
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(ConveyorBeltUtilities::GetSpeedValue(1)[0], 11);
}

// The game reads its configuration before the first scene exists; the scene's manager comes a frame after
// the announcement and must still apply it, once.
class RemoteConfigBeforeTheManagerTest : public test::EngineTest {
protected:
    // Taken when the fixture is built, before the test creates its manager.
    TableSnapshot tables;
    test::TempDir dir;
};

TEST_F(RemoteConfigBeforeTheManagerTest, AManagerMadeAfterTheAnnouncementAppliesItAtCreation) {
    std::ofstream(dir / "remote_config.json") << R"({"Area1ConveyorBeltSpeedUpgrade": "11"})";
    ASSERT_TRUE(RemoteConfig::LoadLocal(dir / "remote_config.json"));
    // These frames let the announcement pass while there is no manager to hear it.
    Frames(2);
    // Starts before the manager is made, so a message logged during its creation is counted.
    LogCapture log;

    GameObject::Create("RemoteConfig")->AddComponent<RemoteConfigManager>();
    // No frame has run since the manager was added, so the value must have been applied during
    // creation itself.
    EXPECT_EQ(ConveyorBeltUtilities::GetSpeedValue(1)[0], 11);

    // Further frames must not apply the same configuration again, so the message still appears
    // once.
    Frames(2);
    EXPECT_EQ(log.Count("(Remote Config)---> Remote Config Loaded "), 1);
}

}  // namespace
}  // namespace gy
