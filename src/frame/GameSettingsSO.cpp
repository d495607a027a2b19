/*
 * Fills the settings from JSON: the scene settings are required, the two flags have fallbacks, and
 * the key is taken only if it has the right form.
 */
#include "frame/GameSettingsSO.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace gy {

namespace {
// Uppercase letters are refused, as is any other length.
bool IsAppKey(const std::string& key) {
    return key.size() == 9 &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}
}  // namespace

void from_json(const nlohmann::json& json, GameSettingsSO& settings) {
    // Throws if the key is missing.
    json.at("SelectedSceneLoadSettings").get_to(settings.SelectedSceneLoadSettings);
    settings.IsUsingLevelScene = json.value("IsUsingLevelScene", false);
    settings.IsDebugBuild = json.value("IsDebugBuild", true);
    const nlohmann::json* key = json.contains("AdsAppKey") ? &json.at("AdsAppKey") : nullptr;
    // The type is tested before get<std::string>(), which would throw on a number or null. An
    // absent key keeps the existing value without a warning.
    if (key && key->is_string() && IsAppKey(key->get<std::string>())) {
        settings.AdsAppKey = key->get<std::string>();
    } else if (key) {
        // The key itself stays out of the log.
        Log::Warning("GameSettings: AdsAppKey is not 9 lowercase hexadecimal characters; the default is used");
    }
}

}  // namespace gy
