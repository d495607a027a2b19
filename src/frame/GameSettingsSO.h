#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "frame/SceneLoadSettingsSO.h"

namespace gy {

// The "GameSettings" asset.
struct GameSettingsSO {
    static constexpr std::string_view SETTINGSFILEPATH = "GameSettings";

    SceneLoadSettingsSO SelectedSceneLoadSettings;
    bool IsUsingLevelScene = false;
    bool IsDebugBuild = true;
};

void from_json(const nlohmann::json& json, GameSettingsSO& settings);

}  // namespace gy
