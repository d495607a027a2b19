#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "frame/GameSettingsSO.h"

namespace gy {
namespace {

// The asset is outside input: a key that is not 9 lowercase hexadecimal characters falls back to the default.
TEST(AdsAppKeyTest, OnlyAWellFormedKeyReplacesTheDefault) {
    struct Case {
        nlohmann::json key;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, "7b2e94d8c"},                                   // absent
        {"0a1b2c3d4", "0a1b2c3d4"},  {"0A1B2C3D4", "7b2e94d8c"},  // upper case
        {"0a1b2c3d", "7b2e94d8c"},                                // too short
        {"0a1b2c3d4e", "7b2e94d8c"}, {"0a1b2c3dz", "7b2e94d8c"}, {12345, "7b2e94d8c"},
    };
    for (const Case& c : cases) {
        const nlohmann::json scenes{{"splashScene", "Scenes/SplashScene.scene"},
                                    {"levelSelectScene", "Scenes/LevelSelectScene.scene"},
                                    {"loadingScene", "Scenes/LoadingScene.scene"},
                                    {"tutorialScenes", nlohmann::json::array()},
                                    {"gameSceneList", nlohmann::json::array()}};
        nlohmann::json asset{{"SelectedSceneLoadSettings", scenes}};
        if (!c.key.is_null()) asset["AdsAppKey"] = c.key;
        EXPECT_EQ(asset.get<GameSettingsSO>().AdsAppKey, c.expected) << c.key.dump();
    }
}

}  // namespace
}  // namespace gy
