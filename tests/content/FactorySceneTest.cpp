#include <gtest/gtest.h>

#include "carrying/Player.h"
#include "content/Game.h"
#include "frame/GameEconomy.h"
#include "frame/LevelManager.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/IUpgradeUI.h"
#include "ui/UIManager.h"

namespace gy {
namespace {

constexpr int kFinger = 1;

// The first game scene as the app opens it, on a phone-sized screen, with what a new player touches.
class FactorySceneTest : public test::EngineTest {
protected:
    FactorySceneTest() {
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        LevelManager::IsLevelPlaying = false;
        RegisterGame(engine());
        engine().sceneManager().LoadScene("GameScene1");
        Frames(2);
        player = Player::Instance();
        hud = &UIManager::Instance()->transform();
    }

    Vec3 Position() const { return player->transform().position(); }
    GameObject& Part(const char* name) const { return hud->FindDeep(name)->gameObject(); }
    static Vec2 Centre(const GameObject& ui) {
        Vec3 c[4];
        static_cast<const RectTransform&>(ui.transform()).GetWorldCorners(c);
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }
    void Tap(Vec2 at) {
        Input::InjectPointerDown(kFinger, at);
        Frames(1);
        Input::InjectPointerUp(kFinger, at);
        Frames(1);
    }
    // Holds a key for `seconds`, lets go and waits for the vehicle to stop; how far it went.
    float DriveWithKey(Key key, float seconds) {
        const Vec3 from = Position();
        Input::InjectKey(key, true);
        Advance(seconds);
        Input::InjectKey(key, false);
        Advance(0.2f);
        return Vec3::Distance(from, Position());
    }
    // Presses at `at`, drags up the screen (forward) for `seconds`, lifts; how far the vehicle went.
    float DriveWithDrag(Vec2 at, float seconds) {
        const Vec3 from = Position();
        Input::InjectPointerDown(kFinger, at);
        Frames(1);
        Input::InjectPointerMove(kFinger, at + Vec2{0.0f, 80.0f});
        Advance(seconds);
        Input::InjectPointerUp(kFinger, at + Vec2{0.0f, 80.0f});
        Advance(0.2f);
        return Vec3::Distance(from, Position());
    }
    void StartLevel() { Tap({Screen::width() * 0.5f, Screen::height() * 0.3f}); }
    void PlaceVehicle(Vec3 at) {
        player->transform().SetPosition(at);
        Frames(2);
    }

    Player* player = nullptr;
    Transform* hud = nullptr;
};

TEST_F(FactorySceneTest, OnlyTheTopPanelTakesInput) {
    const Vec2 lowerScreen{Screen::width() * 0.5f, Screen::height() * 0.3f};
    EXPECT_LT(DriveWithKey(Key::W, 0.5f), 0.05f) << "keys drive nothing while TAP TO START is shown";
    EXPECT_LT(DriveWithDrag(lowerScreen, 0.5f), 0.05f) << "the first touch only starts the level";
    EXPECT_TRUE(LevelManager::IsLevelPlaying);
    EXPECT_FALSE(Part("FullscreenTapToStart").activeSelf());
    EXPECT_GT(DriveWithKey(Key::W, 0.5f), 1.0f) << "once started, the keys drive";

    Tap(Centre(Part("StoreButton")));
    GameObject& store = Part("StoreSystem");
    ASSERT_TRUE(store.activeSelf());
    EXPECT_LT(DriveWithKey(Key::D, 0.5f), 0.05f) << "keys behind the store";
    EXPECT_LT(DriveWithDrag(lowerScreen, 0.5f), 0.05f) << "a drag on the store";
    Tap(Centre(store.transform().FindDeep("Close")->gameObject()));
    EXPECT_FALSE(store.activeSelf());
    EXPECT_GT(DriveWithKey(Key::D, 0.5f), 1.0f) << "the store closed, the keys drive again";

    // A station's panel opening under a finger that holds the stick lets the finger go.
    Input::InjectPointerDown(kFinger, lowerScreen);
    Frames(1);
    Input::InjectPointerMove(kFinger, lowerScreen + Vec2{-80.0f, 0.0f});
    Advance(0.3f);
    UIManager::Instance()->UpgradeUI()->OpenPlayerPrompt();
    Advance(0.3f);
    const Vec3 underPanel = Position();
    Advance(0.5f);
    EXPECT_LT(Vec3::Distance(underPanel, Position()), 0.05f);
    EXPECT_FALSE(UIManager::Instance()->Joystick()->isHeld());
    Input::InjectPointerUp(kFinger, lowerScreen);
}

TEST_F(FactorySceneTest, AFingerAnywhereBelowTheTopBarSteers) {
    StartLevel();
    const float topBar = Screen::height() * 0.1f;
    for (float fromTop : {topBar + 20.0f, Screen::height() * 0.5f, Screen::height() - 20.0f}) {
        PlaceVehicle({0.0f, 0.0f, -9.0f});
        EXPECT_GT(DriveWithDrag({Screen::width() * 0.3f, Screen::height() - fromTop}, 0.4f), 1.0f)
            << fromTop << " px from the top";
    }
}

TEST_F(FactorySceneTest, TheContainerAndTheConveyorAreSolid) {
    StartLevel();
    struct Case {
        const char* obstacle;
        Vec3 start;
        Key towards;
        float edgeZ;  // the obstacle's face the vehicle drives at
    };
    // The container's deck ends at z -11.7; the belt with its machines spans z -3 … -1.
    const Case cases[] = {{"container", {-9.0f, 0.0f, -8.0f}, Key::S, -11.7f},
                          {"conveyor", {-3.0f, 0.0f, -6.5f}, Key::W, -3.0f}};
    for (const Case& c : cases) {
        PlaceVehicle(c.start);
        DriveWithKey(c.towards, 3.0f);
        const float z = Position().z;
        EXPECT_TRUE(c.towards == Key::S ? z > c.edgeZ : z < c.edgeZ) << c.obstacle << " let the vehicle in: z " << z;
        EXPECT_NEAR(z, c.edgeZ, 1.2f) << c.obstacle << ": the vehicle stops at its face";
    }
}

TEST_F(FactorySceneTest, TheStoreBadgeWaitsForAStoreWithSomethingToOffer) {
    GameEconomy::AdjustPlayerMoney(50000);
    Frames(2);
    EXPECT_FALSE(Part("Badge").activeInHierarchy()) << "the store says \"Coming soon\"";
}

}  // namespace
}  // namespace gy
