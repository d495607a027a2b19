/*
 * Checks the level list: how many entries it makes, which status panel each one shows, and what a
 * tap on an entry does. The fixture registers BuildEntry as the "LevelUI" template before a test
 * adds a controller, and MakeList runs one frame before handing the list back. The saved reached
 * level decides the stages, so a test that depends on them sets it before calling MakeList.
 */
#include <stdexcept>

#include "HudTest.h"
#include "frame/PlayerPrefKeys.h"
#include "ui/LevelUI.h"
#include "ui/LevelUIController.h"

namespace gy {
namespace {

// One entry as the level-select scene builds it: a number, a button and the three status panels.
GameObject* BuildEntry(Transform* parent) {
    GameObject* entry = GameObject::CreateWith<RectTransform>("LevelUI", parent);
    auto* rt = static_cast<RectTransform*>(&entry->transform());
    rt->SetSizeDelta({200, 200});
    entry->AddComponent<Image>();
    entry->AddComponent<Button>();
    GameObject::CreateWith<RectTransform>("Number", rt)->AddComponent<Text>();
    Transform* holder = &GameObject::CreateWith<RectTransform>("StatusHolder", rt)->transform();
    for (const char* panel : {"SuccessPanel", "CurrentLevelPanel", "LockedPanel"}) {
        GameObject::CreateWith<RectTransform>(panel, holder);
    }
    // Added last, when the number text, the button and the three panels already hang below the
    // entry.
    entry->AddComponent<LevelUI>();
    return entry;
}

class LevelSelectTest : public test::HudTest {
protected:
    LevelSelectTest() { engine().templates().Register("LevelUI", BuildEntry); }
    // Both content and UnlockAll are set before the frame runs, so the controller's work in that
    // frame sees them. Each call adds a new list under the root and leaves an earlier one in
    // place.
    LevelUIController* MakeList(bool unlockAll) {
        auto* controller = Rect("LevelSelect", root())->gameObject().AddComponent<LevelUIController>();
        controller->content = Rect("Content", &controller->transform());
        controller->UnlockAll = unlockAll;
        Frames(1);
        return controller;
    }
    // Locked is the fallback: it comes back whenever the other two panels are hidden, even if
    // lockedPanel is hidden too. The list test therefore also counts the active panels.
    static LevelUIStage ShownStage(const LevelUI& entry) {
        if (entry.successPanel->activeSelf()) return LevelUIStage::Success;
        return entry.currentLevelPanel->activeSelf() ? LevelUIStage::CurrentLevel : LevelUIStage::Locked;
    }
};

TEST_F(LevelSelectTest, ListsTwiceTheGameScenesUpToTheReachedLevel) {
    PlayerPrefKeys::SetReachedLevel(4);
    struct Case {
        bool unlockAll;
        LevelUIStage stages[6];
    };
    using S = LevelUIStage;
    // Three game scenes give 2 * 3 = 6 entries. With level 4 reached, levels 1 to 3 are Success, 4
    // is CurrentLevel, and 5 and 6 are Locked; unlockAll turns even level 4 into Success.
    const Case cases[] = {
        {false, {S::Success, S::Success, S::Success, S::CurrentLevel, S::Locked, S::Locked}},
        {true, {S::Success, S::Success, S::Success, S::Success, S::Success, S::Success}},
    };
    for (const Case& c : cases) {
        LevelUIController* list = MakeList(c.unlockAll);
        ASSERT_EQ(list->entries.size(), 6u) << "3 game scenes in GameSettings";
        for (int i = 0; i < 6; ++i) {
            const LevelUI& entry = *list->entries[static_cast<std::size_t>(i)];
            EXPECT_EQ(entry.levelID, i + 1);
            EXPECT_EQ(entry.levelText->text, std::to_string(i + 1));
            EXPECT_EQ(ShownStage(entry), c.stages[i]) << "level " << i + 1 << " unlockAll " << c.unlockAll;
            EXPECT_EQ(entry.button->interactable, c.stages[i] != S::Locked);
            int shownPanels = 0;
            for (GameObject* p : {entry.successPanel, entry.currentLevelPanel, entry.lockedPanel}) {
                shownPanels += p->activeSelf() ? 1 : 0;
            }
            EXPECT_EQ(shownPanels, 1);
        }
    }
}

TEST_F(LevelSelectTest, StageOutsideTheEnumerationIsRejected) {
    LevelUI* entry = BuildEntry(root())->GetComponent<LevelUI>();
    EXPECT_THROW(entry->Setup(1, nullptr, static_cast<LevelUIStage>(3)), std::out_of_range);
    EXPECT_EQ(entry->levelID, 0) << "a rejected setup changes nothing";
}

TEST_F(LevelSelectTest, OnlyTheFirstTapLoadsALevel) {
    // Everything is unlocked, so a locked stage plays no part in what happens to the two taps.
    LevelUIController* list = MakeList(true);
    list->OnLevelUIClicked(5);
    list->OnLevelUIClicked(2);
    EXPECT_TRUE(list->isLoadingScene);
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 1) << "no game manager in this scene, and a second tap is ignored";
}

}  // namespace
}  // namespace gy
