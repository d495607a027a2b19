/*
 * Checks that the static PlayerPrefs calls go to the SettingsStore given to Use, or to an
 * in-memory store when there is none. The installed store is shared by the whole process, so the
 * fixture detaches it after each test.
 */
#include <gtest/gtest.h>

#include "platform/storage/PlayerPrefs.h"
#include "support/TempDir.h"

namespace gy {
namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // Runs after the body's own store is destroyed, so the static pointer to it does not reach the
    // next test.
    void TearDown() override { PlayerPrefs::Use(nullptr); }
};

TEST_F(PlayerPrefsTest, WithNoStoreInstalledUsesAPrivateMemoryStoreThatDetachingClears) {
    PlayerPrefs::SetInt("PlayerMoney", 100);
    PlayerPrefs::SetFloat("UnlockableArea_a", 0.5f);
    PlayerPrefs::SetString("report", "text");

    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney"), 100);
    EXPECT_EQ(PlayerPrefs::GetFloat("UnlockableArea_a"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("report"), "text");
    EXPECT_EQ(PlayerPrefs::Current().Location(), ":memory:");

    PlayerPrefs::Use(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerMoney"));
}

TEST_F(PlayerPrefsTest, InstalledStoreReceivesEveryCall) {
    test::TempDir dir;
    auto store = SettingsStore::Open(dir / "save.db");
    PlayerPrefs::Use(store.get());

    PlayerPrefs::SetInt("ReachedLevel", 3);
    PlayerPrefs::SetString("doomed", "x");
    PlayerPrefs::DeleteKey("doomed");

    EXPECT_EQ(&PlayerPrefs::Current(), store.get());
    EXPECT_EQ(store->GetInt("ReachedLevel"), 3);
    EXPECT_FALSE(store->HasKey("doomed"));
    // A key nobody wrote gives the caller's default through the facade too.
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel", 1), 1);

    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(store->AllEntries().empty());
}

}  // namespace
}  // namespace gy
