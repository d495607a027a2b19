#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "frame/SceneLoadSettingsSO.h"

namespace gy {

// The "GameSettings" asset.
struct GameSettingsSO {
    static constexpr std::string_view SETTINGSFILEPATH = "GameSettings";

    SceneLoadSettingsSO SelectedSceneLoadSettings;
    bool IsUsingLevelScene = false;
    bool IsDebugBuild = true;
    // The advertisement package's application key: 9 lowercase hexadecimal characters.
    static constexpr std::string_view kDefaultAdsAppKey = "7b2e94d8c";
    std::string AdsAppKey{kDefaultAdsAppKey};
};

void from_json(const nlohmann::json& json, GameSettingsSO& settings);

}  // namespace gy
