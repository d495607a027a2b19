/*
 * Taps entries of the level-select screen through injected pointer input and checks what a locked
 * entry and a playable one each do. The fixture stores the player's progress, loads the scene and
 * keeps the controller it finds in list; every tap then looks up its entry there and aims at the
 * middle of that entry's rectangle.
 */
#include <gtest/gtest.h>

#include "carrying/Player.h"
#include "content/Game.h"
#include "frame/PlayerPrefKeys.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/LevelUI.h"
#include "ui/LevelUIController.h"

namespace gy {
namespace {

// The level-select screen opened straight away, as GEARYARD_SCENE does, with level 2 reached.
class LevelSelectSceneTest : public test::EngineTest {
protected:
    LevelSelectSceneTest() {
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        // Stored before the scene loads, so the list is made with level 2 playable and level 4
        // locked.
        PlayerPrefKeys::SetReachedLevel(2);
        RegisterGame(engine());
        engine().sceneManager().LoadScene("LevelSelectScene");
        Frames(4);  // the list is made in the first frame and laid out in the next ones
        list = engine().FindFirstObjectOfType<LevelUIController>();
    }
    void TapEntry(int level) {
        Vec3 c[4];
        static_cast<const RectTransform&>(Entry(level).transform()).GetWorldCorners(c);
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 200) and
        // (300, 260) give (200, 230). Press and release each get a frame of their own.
        const Vec2 at{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
        Input::InjectPointerDown(1, at);
        Frames(1);
        Input::InjectPointerUp(1, at);
        Frames(1);
    }
    // Levels count from 1 and entries from 0, so level 4 is entries.at(3); at() throws when the
    // list is too short.
    LevelUI& Entry(int level) { return *list->entries.at(static_cast<std::size_t>(level - 1)); }
    std::string ActiveScene() { return engine().sceneManager().GetActiveScene()->name(); }

    LevelUIController* list = nullptr;
};

TEST_F(LevelSelectSceneTest, ALockedTapShowsItIsLockedAndAPlayTapLoadsTheLevel) {
    ASSERT_NE(list, nullptr);
    TapEntry(4);
    EXPECT_TRUE(IsTweening(&Entry(4).transform())) << "the locked entry wobbles";
    EXPECT_TRUE(IsTweening(&Entry(4).lockedPanel->transform())) << "and its LOCKED panel pops";
    Frames(60);
    EXPECT_EQ(ActiveScene(), "LevelSelectScene") << "a locked level loads nothing";
    EXPECT_FALSE(IsTweening(&Entry(4).transform())) << "the feedback ends";

    TapEntry(2);
    Frames(10);
    EXPECT_NE(ActiveScene(), "LevelSelectScene");
    EXPECT_NE(Player::Instance(), nullptr) << "the level's scene is playing";
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 2);
}

}  // namespace
}  // namespace gy
