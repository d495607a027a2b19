#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/EngineTest.h"
#include "support/FileWritesFail.h"
#include "support/TempDir.h"
#include "ui/SaveFailureNotice.h"

namespace gy {
namespace {

// A save on disk whose writes can be made to fail as on a full disk, and the HUD's notice listening to it.
class SaveFailureNoticeTest : public test::EngineTest {
protected:
    SaveFailureNoticeTest() {
        PlayerPrefs::Use(store.get());
        notice = GameObject::Create("Notice")->AddComponent<SaveFailureNotice>();
        notice->panel = GameObject::Create("Panel", &notice->transform());
        notice->panel->SetActive(false);
        Frames(1);
    }
    ~SaveFailureNoticeTest() override {
        Destroy(&notice->gameObject());
        Frames(1);
        PlayerPrefs::Use(nullptr);
    }

    test::TempDir dir;
    std::unique_ptr<SettingsStore> store = SettingsStore::Open(dir / "save.db");
    SaveFailureNotice* notice = nullptr;
};

TEST_F(SaveFailureNoticeTest, ShowsOnceWhenSavingStartsToFailAndHidesAfterItsTime) {
    PlayerPrefs::SetInt("PlayerMoney", 10);
    EXPECT_FALSE(notice->panel->activeSelf()) << "a working save says nothing";
    {
        test::FileWritesFail full;
        PlayerPrefs::SetInt("PlayerMoney", 20);
        EXPECT_TRUE(notice->panel->activeSelf());

        Advance(notice->showSeconds + 0.1f);
        EXPECT_FALSE(notice->panel->activeSelf());
        // Every collected pile writes the money: the player is not told again for each.
        PlayerPrefs::SetInt("PlayerMoney", 30);
        Frames(1);
        EXPECT_FALSE(notice->panel->activeSelf());
    }
    PlayerPrefs::SetInt("PlayerMoney", 40);
    {
        test::FileWritesFail full;
        PlayerPrefs::SetInt("PlayerMoney", 50);
    }
    EXPECT_TRUE(notice->panel->activeSelf()) << "saving failed again after it had worked";
}

}  // namespace
}  // namespace gy
