/*
 * Covers the state kept between sessions, meaning level progress, flags and money, along with the
 * texts that show amounts. The fixture opens a store in a temporary folder and makes PlayerPrefs
 * use it; tests write through the game's own setters and read the raw store to see what was saved.
 * The two text tests need no store.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "frame/GameEconomy.h"
#include "frame/HapticManager.h"
#include "frame/PlayerPrefKeys.h"
#include "frame/UsefulFunctions.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SettingsStore.h"
#include "support/TempDir.h"

namespace gy {
namespace {

// Every test here runs on a real save file, as the game does.
class SavedStateTest : public ::testing::Test {
protected:
    // PlayerPrefs gets a plain pointer, so the store stays owned by the fixture and must be
    // detached before it goes.
    SavedStateTest() : store(SettingsStore::Open(dir / "save.db")) { PlayerPrefs::Use(store.get()); }
    ~SavedStateTest() override {
        PlayerPrefs::Use(nullptr);
        // Listeners and the haptic lock are static and would carry over into the next test.
        GameEconomy::OnPlayerMoneyUpdate.Clear();
        HapticManager::isLocked = false;
    }
    // Declared before the store: the folder exists when the file is opened, and the store is
    // destroyed before the folder.
    test::TempDir dir;
    std::unique_ptr<SettingsStore> store;
};

TEST_F(SavedStateTest, FreshInstallDefaultsWithoutWritingThemBack) {
    EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), 1);
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 1);
    EXPECT_EQ(PlayerPrefKeys::CurrentJourneyLevel(), 1);
    EXPECT_EQ(PlayerPrefKeys::CurrentLeague(), 0);
    EXPECT_TRUE(PlayerPrefKeys::IsAdsEnable());
    EXPECT_FALSE(PlayerPrefKeys::IsRateUsAsk());
    EXPECT_EQ(GameEconomy::PlayerMoney(), 0);
    EXPECT_TRUE(GameEconomy::HasPlayerEnoughMoney(0));
    // Reading a default must leave the store empty.
    EXPECT_TRUE(store->AllEntries().empty());
}

TEST_F(SavedStateTest, InvertedFlagsStoreZeroForTrueAndOneForFalse) {
    struct Case {
        bool value;
        int stored;
        const char* logged;
    };
    for (const Case c : {Case{false, 1, "False"}, Case{true, 0, "True"}}) {
        LogCapture log;
        PlayerPrefKeys::SetIsAdsEnable(c.value);
        PlayerPrefKeys::SetIsRateUsAsk(c.value);
        // The fallback of -1 keeps a missing key apart from a stored 0 or 1.
        EXPECT_EQ(store->GetInt("IsAdsEnable", -1), c.stored);
        EXPECT_EQ(store->GetInt("IsRateUsAsk", -1), c.stored);
        EXPECT_EQ(PlayerPrefKeys::IsAdsEnable(), c.value);
        EXPECT_EQ(PlayerPrefKeys::IsRateUsAsk(), c.value);
        EXPECT_TRUE(log.Contains(std::string("-----> IsAdsEnable Set :  ") + c.logged));
    }
}

TEST_F(SavedStateTest, LevelSettersLogTheirLineThenStore) {
    LogCapture log;
    PlayerPrefKeys::SetReachedLevel(3);
    PlayerPrefKeys::SetCurrentLevel(4);
    PlayerPrefKeys::SetCurrentLeague(2);
    PlayerPrefKeys::SetCurrentJourneyLevel(5);
    std::vector<std::string> lines;
    for (const LogLine& line : log.Lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"-----> ReachedLevel Set :  3", "-----> CurrentLevel Set :  4",
                                               "-----> CurrentLeague Set :  2", "-----> CurrentJourneyLevel Set :  5"}));
    EXPECT_EQ(store->GetInt("ReachedLevel"), 3);
    EXPECT_EQ(store->GetInt("CurrentLevel"), 4);
    EXPECT_EQ(store->GetInt("CurrentLeague"), 2);
    EXPECT_EQ(store->GetInt("CurrentJourneyLevel"), 5);
}

TEST_F(SavedStateTest, MoneyAdjustmentsFloorAtZeroSaturateAtTheTopAndReportTheirDirection) {
    struct Case {
        int before;
        int amount;
        int after;
        bool wentUp;
    };
    // The flag tells whether the balance really rose, not the sign of the amount: adding 1 at
    // INT_MAX changes nothing and reports false. 100 - 250 would be -150 and is floored at 0;
    // INT_MAX + INT_MIN is -1 and ends at 0 as well.
    const Case cases[] = {
        {100, -250, 0, false},
        {100, 1, 101, true},
        {100, 0, 100, false},
        {0, -5, 0, false},
        {INT_MAX - 10, 100, INT_MAX, true},  // a wrap would have wiped the balance
        {INT_MAX, 1, INT_MAX, false},
        {INT_MAX, INT_MIN, 0, false},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("PlayerMoney", c.before);
        std::vector<std::pair<int, bool>> reports;
        // Connected after the starting balance is set and released at the end of the round, before
        // the next round makes its own list.
        ScopedConnection<int, bool> listen(GameEconomy::OnPlayerMoneyUpdate,
                                           [&](int money, bool up) { reports.emplace_back(money, up); });
        GameEconomy::AdjustPlayerMoney(c.amount);
        EXPECT_EQ(store->GetInt("PlayerMoney"), c.after) << c.before << " + " << c.amount;
        // Exactly one report per adjustment, even when the balance stays the same.
        EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{c.after, c.wentUp}})) << c.before << " + " << c.amount;
    }
    EXPECT_TRUE(GameEconomy::HasPlayerEnoughMoney(0));
    EXPECT_FALSE(GameEconomy::HasPlayerEnoughMoney(1));
}

TEST(MoneyTextTest, ShortTextsOfAmounts) {
    struct Case {
        int money;
        const char* text;
    };
    // Thousands show up to one decimal, millions two and billions three, with trailing zeros
    // dropped. Halves round up, so 1250 becomes 1.3K and 1005000 becomes 1.01M. The unit is chosen
    // before rounding, which is why 999999 reads 1000K and not 1M. The last row is written as a
    // subtraction because 2147483648 does not fit an int.
    const Case cases[] = {
        {0, "0"},          {999, "999"},          {-999, "-999"},      {1000, "1K"},          {1234, "1.2K"},
        {1299, "1.3K"},    {1250, "1.3K"},        {999999, "1000K"},   {1000000, "1M"},       {1234567, "1.23M"},
        {1005000, "1.01M"}, {2000000, "2M"},      {999999999, "1000M"}, {1000000000, "1B"},   {2147483647, "2.147B"},
        {-1500, "-1.5K"},  {-2147483647 - 1, "-2.147B"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameEconomy::GetMoneyText(c.money), c.text) << c.money;
}

TEST(UsefulFunctionsTest, FormatMoneyAndPercentTexts) {
    struct MoneyCase {
        double money;
        const char* text;
    };
    // Unlike GetMoneyText, this keeps 1234 as 1.234K and leaves a negative amount unshortened.
    for (const MoneyCase c : {MoneyCase{0, "0"}, MoneyCase{999.5, "999.5"}, MoneyCase{1234, "1.234K"},
                              MoneyCase{1500000, "1.5M"}, MoneyCase{3e9, "3B"}, MoneyCase{-5000, "-5000"}}) {
        EXPECT_EQ(UsefulFunctions::FormatMoney(c.money), c.text) << c.money;
    }
    struct PercentCase {
        float f;
        bool sign;
        const char* text;
    };
    // 12.5 gives 12 while 13.5 gives 14, as rounding halves to the even neighbour does.
    for (const PercentCase c : {PercentCase{0.25f, true, "25%"}, PercentCase{0.25f, false, "25"},
                                PercentCase{0.125f, true, "12%"}, PercentCase{0.135f, true, "14%"},
                                PercentCase{-0.5f, true, "-50%"}}) {
        EXPECT_EQ(UsefulFunctions::GetPercentString(c.f, c.sign), c.text) << c.f;
    }
}

}  // namespace
}  // namespace gy
