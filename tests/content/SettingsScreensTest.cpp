/*
 * Renders the game's screens and cargo models into an offscreen window and writes each picture as
 * a PNG. Both tests arrange what should be visible and then call Shoot, which runs frames,
 * captures the window and saves the result. The checks cover only that a file was written; how the
 * picture looks is left to a person. The window must be handed to the render system before
 * anything is drawn, which SetUp does.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "carrying/Cargo.h"
#include "carrying/ResourceItem.h"
#include "content/Game.h"
#include "content/GameLayers.h"
#include "content/ItemTemplates.h"
#include "content/WorldKit.h"
#include "frame/LevelManager.h"
#include "frame/PlayerSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Screenshot.h"
#include "platform/render/VirtualCamera.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "store/StoreSystem.h"
#include "support/EngineTest.h"
#include "support/OffscreenWindow.h"
#include "support/TempDir.h"
#include "ui/IStoreSystem.h"
#include "ui/IUpgradeUI.h"
#include "ui/SettingsPanel.h"
#include "ui/UIManager.h"

namespace gy {
namespace {

// The screens a player who chose large text and no colours sees, drawn off screen. GEARYARD_SHOT_DIR keeps
// the pictures in that folder for a look; otherwise they go to a temporary one. Skipped where no GL can be had.
class SettingsScreensTest : public test::EngineTest {
protected:
    void SetUp() override {
        std::string error;
        window_ = test::OpenOffscreenWindow(error);
        // A skip in SetUp also keeps the test body from running, so the tests can rely on a window
        // being there.
        if (!window_) GTEST_SKIP() << "no offscreen GL: " << error;
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        engine().System<RenderSystem>().SetWindow(window_.get());
    }
    // Names must differ between shots, since all of them land in one folder when it is kept:
    // "hud_text150" becomes hud_text150.png.
    std::filesystem::path PathOf(const std::string& name) {
        const char* keep = std::getenv("GEARYARD_SHOT_DIR");
        return (keep ? std::filesystem::path(keep) : temp_.path()) / (name + ".png");
    }
    // Draws a few frames and writes the last one, in grey if asked: the path written.
    std::filesystem::path Shoot(const std::string& name, bool grey = false) {
        // Several frames let a screen that was just opened settle before the capture, which sees
        // only the last one.
        for (int i = 0; i < 3; ++i) {
            window_->PollEvents();
            engine().Frame();
        }
        Screenshot shot = Screenshot::Capture(window_->gl(), Screen::width(), Screen::height());
        if (grey) {
            // Weighted by how bright each channel looks to the eye, with 0.5 added so that the
            // cast rounds to nearest. Pure red gives 76, pure green 150 and pure blue 29, so
            // colours of equal strength still differ in grey. Alpha is left alone.
            for (std::size_t i = 0; i + 3 < shot.rgba.size(); i += 4) {
                const auto luma = static_cast<std::uint8_t>(0.299f * shot.rgba[i] + 0.587f * shot.rgba[i + 1] +
                                                            0.114f * shot.rgba[i + 2] + 0.5f);
                shot.rgba[i] = shot.rgba[i + 1] = shot.rgba[i + 2] = luma;
            }
        }
        const std::filesystem::path path = PathOf(name);
        std::string error;
        // A failed write is recorded with its reason but does not stop the test; the path is
        // returned either way.
        EXPECT_TRUE(shot.WritePng(path.string(), &error)) << error;
        return path;
    }
    template <typename T>
    T* FindInScene() {
        // Searches root by root and returns the first match, or null if there is none. Passing
        // true takes in inactive objects, so a panel that is still hidden can be found.
        for (GameObject* root : engine().sceneManager().GetActiveScene()->GetRootGameObjects()) {
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        }
        return nullptr;
    }

private:
    test::TempDir temp_;
    std::unique_ptr<Window> window_;
};

TEST_F(SettingsScreensTest, TheHudAPromptTheStoreAndTheSettingsAtTheLargestText) {
    LevelManager::IsLevelPlaying = false;
    RegisterGame(engine());
    // Set before the scene loads, so all the shots below come from a scene opened at this text
    // size.
    PlayerSettings::SetTextSizePercent(150);
    engine().sceneManager().LoadScene("GameScene1");
    Frames(2);
    EXPECT_TRUE(std::filesystem::exists(Shoot("hud_text150")));

    UIManager::Instance()->UpgradeUI()->OpenPlayerPrompt();
    EXPECT_TRUE(std::filesystem::exists(Shoot("prompt_text150")));
    // Closed before the store opens, and the store is hidden before the settings, so that no
    // screen covers the next one's picture.
    UIManager::Instance()->UpgradeUI()->ClosePlayerPrompt();

    UIManager::Instance()->StoreSystem()->Open();
    EXPECT_TRUE(std::filesystem::exists(Shoot("store_text150")));
    FindInScene<StoreSystem>()->Hide();

    SettingsPanel* settings = FindInScene<SettingsPanel>();
    ASSERT_NE(settings, nullptr);
    settings->Show();
    EXPECT_TRUE(std::filesystem::exists(Shoot("settings_text150")));
    // The panel stays open from the shot before, and this adds the question about resetting on it.
    settings->AskReset();
    EXPECT_TRUE(std::filesystem::exists(Shoot("settings_reset_text150")));
}

TEST_F(SettingsScreensTest, TheFiveCargoMarksSideBySideInGrey) {
    // No game scene is loaded here, so the layers and item templates are set up by hand;
    // Templates::Make needs the registration to come first.
    GameLayers::Define();
    RegisterItemTemplates(engine().templates());
    world_kit::BuildCameraAndLight(Color::Hex(0xBFD8EA));
    world_kit::BuildWalledFloor(30.0f, 30.0f);
    GameObject* rig = GameObject::Create("Camera");
    rig->transform().SetPosition({0.0f, 11.0f, -7.0f});
    // Aims at z 1.4, halfway between the two rows at 0 and 2.8, so both fit the view.
    rig->transform().LookAt({0.0f, 0.0f, 1.4f});
    rig->AddComponent<VirtualCamera>();
    for (int i = 0; i < kCargoTypeCount; ++i) {
        // Centres five items on x 0, spaced 1.7 apart: index 0 stands at -3.4, index 2 at 0 and
        // index 4 at 3.4.
        const float x = (static_cast<float>(i) - 2.0f) * 1.7f;
        for (bool painted : {false, true}) {
            auto* item = Templates::Make("ResourceItem")->GetComponent<ResourceItem>();
            item->SetCargoType(static_cast<CargoType>(i));
            item->transform().SetPosition({x, 0.0f, painted ? 2.8f : 0.0f});
            item->transform().SetLocalScale(Vec3::one() * 0.5f);
            item->cargo->SwitchCarModelToCargo();
            // The far row goes through pressing, wheels and paint in that order to become finished
            // cars, while the near row stays as boxes. Each colour's two marks thus stand one
            // behind the other.
            if (painted) {
                item->cargo->SwitchCargoToAlVehicle();
                item->cargo->OpenWheels();
                item->cargo->SwitchAlVehicleToPainted();
            }
        }
    }
    EXPECT_TRUE(std::filesystem::exists(Shoot("cargo_marks_colour")));
    // The same scene again without colour, where the marks have to be told apart by shape.
    EXPECT_TRUE(std::filesystem::exists(Shoot("cargo_marks_grey", true)));
}

}  // namespace
}  // namespace gy
