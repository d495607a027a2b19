/*
 * Drives the demo scene through injected input alone: a touch starts the level, held keys steer
 * the player, and stepped engine time lets the cameras and the payment run. The trigger found at
 * setup gives access to the pad, its text and the area camera. The single test depends on its
 * order, since the player must stand on the pad before the money is granted.
 */
#include <gtest/gtest.h>

#include "carrying/Player.h"
#include "content/Game.h"
#include "frame/GameEconomy.h"
#include "platform/input/Input.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/Screen.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "progression/UnlockableAreaUtilities.h"
#include "progression/areas/UnlockableAreaManager.h"
#include "progression/areas/UnlockableTrigger.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

// The built unlock zone as a player meets it in the demo scene: a part-paid pad ahead of the player, the
// locked area behind it.
class UnlockZoneTest : public test::EngineTest {
protected:
    UnlockZoneTest() {
        RegisterGame(engine());
        engine().sceneManager().LoadScene("UnlockDemoScene");
        Frames(2);
        StartLevel();
        trigger = engine().FindFirstObjectOfType<UnlockableTrigger>();
    }
    // The first touch only starts the level; until then the joystick ignores the keys.
    void StartLevel() {
        const Vec2 at{Screen::width() * 0.5f, Screen::height() * 0.3f};
        Input::InjectPointerDown(0, at);
        Frames(1);
        Input::InjectPointerUp(0, at);
        Frames(1);
    }
    // Holds the key for the given game time and releases it, so the next step starts with no key
    // down.
    void Drive(Key key, float seconds) {
        Input::InjectKey(key, true);
        Advance(seconds);
        Input::InjectKey(key, false);
    }
    VirtualCamera* Live() { return engine().System<CameraBrain>().liveCamera(); }

    // Found once at setup. The pad no longer exists after the unlock, so this pointer must not be
    // followed from then on.
    UnlockableTrigger* trigger = nullptr;
};

TEST_F(UnlockZoneTest, DrivingOntoThePadTurnsTheCameraToTheAreaAndPaysTheRestOfThePrice) {
    ASSERT_NE(trigger, nullptr);
    ASSERT_NE(trigger->targetCamera, nullptr);
    ASSERT_NE(UnlockableAreaManager::Instance()->GetMachineRef("DemoArea"), nullptr);
    // 35 % of 20000 is 7000, which leaves 13000 to pay.
    EXPECT_EQ(trigger->moneyText->text, "$13K") << "35 % of 20000 paid";
    VirtualCamera* playerView = Live();
    ASSERT_NE(playerView, trigger->targetCamera) << "the area camera waits below the player's";

    Drive(Key::W, 1.2f);
    ASSERT_TRUE(trigger->isPlayerInside);
    Advance(2.2f);
    EXPECT_EQ(Live(), trigger->targetCamera);

    // 20000 covers the 13000 still owed.
    GameEconomy::AdjustPlayerMoney(20000);
    Advance(10.0f);
    EXPECT_GE(UnlockableAreaUtilities::GetProgression("DemoArea"), 100.0f);
    EXPECT_EQ(Live(), playerView) << "the view comes back on unlock";
    EXPECT_EQ(engine().FindFirstObjectOfType<UnlockableTrigger>(), nullptr) << "the pad is gone";
}

}  // namespace
}  // namespace gy
