#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"
#include "production/ConveyorMachineManager.h"
#include "progression/prompts/ConveyorBeltUpgradePrompt.h"
#include "progression/prompts/PromptScene.h"
#include "services/RWManager.h"
#include "support/TempDir.h"
#include "support/OffscreenWindow.h"

namespace gy {
namespace {

// The panels as a phone shows them, drawn off screen. GEARYARD_SHOT_DIR keeps the pictures in that folder
// for a look; otherwise they go to a temporary one. Skipped where no GL can be had.
class PromptScreensTest : public test::PromptScene {
protected:
    void SetUp() override {
        std::string error;
        window_ = test::OpenOffscreenWindow(error);
        if (!window_) GTEST_SKIP() << "no offscreen GL: " << error;
        Load();
    }
    // Draws a few frames and writes the last one; the path written.
    std::filesystem::path Shoot(const std::string& name) {
        const char* keep = std::getenv("GEARYARD_SHOT_DIR");
        const std::filesystem::path path =
            (keep ? std::filesystem::path(keep) : temp_.path()) / (name + ".png");
        std::string error;
        EXPECT_TRUE(RenderToPng(engine(), *window_, path.string(), 3, &error)) << error;
        return path;
    }

private:
    test::TempDir temp_;
    std::unique_ptr<Window> window_;
};

TEST_F(PromptScreensTest, TheLinePanelThePlayerPanelAndAnAdMidCountdown) {
    ConveyorMachineManager* lines = ConveyorMachineManager::Instance();
    lines->OpenPrompt(lines->GetMachineRef(kDemoLineId));
    EXPECT_TRUE(std::filesystem::exists(Shoot("prompt_line")));
    panels->CloseConveyorPrompt();

    panels->OpenPlayerPrompt();
    EXPECT_TRUE(std::filesystem::exists(Shoot("prompt_player")));

    bool isRewardExist = false;
    RWManager::Instance()->ShowRewarded(RewardType::RewardPlayerSpeed, isRewardExist);
    Advance(2.2f);
    EXPECT_TRUE(std::filesystem::exists(Shoot("prompt_ad")));
    EXPECT_TRUE(adPanel->IsShowing());
}

}  // namespace
}  // namespace gy
