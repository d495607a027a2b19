#include "frame/GameSettingsSO.h"

namespace gy {

void from_json(const nlohmann::json& json, GameSettingsSO& settings) {
    json.at("SelectedSceneLoadSettings").get_to(settings.SelectedSceneLoadSettings);
    settings.IsUsingLevelScene = json.value("IsUsingLevelScene", false);
    settings.IsDebugBuild = json.value("IsDebugBuild", true);
}

}  // namespace gy
