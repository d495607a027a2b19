/*
 * Reads and changes the settings asset, fetching it on each call. When it can't be loaded, getters
 * return null or false and setters do nothing.
 */
#include "frame/GameSettings.h"

#include "frame/Resources.h"

namespace gy {

GameSettingsSO* GameSettings::GameSettingsSo() { return Resources::Load<GameSettingsSO>(GameSettingsSO::SETTINGSFILEPATH); }

const SceneLoadSettingsSO* GameSettings::SelectedSceneLoadSettings() {
    GameSettingsSO* settings = GameSettingsSo();
    // Points into the asset itself, so it is usable only while that asset stays loaded.
    return settings ? &settings->SelectedSceneLoadSettings : nullptr;
}

void GameSettings::SetSelectedSceneLoadSettings(const SceneLoadSettingsSO& value) {
    // Assigned in place: a pointer taken earlier from the same asset sees the new values.
    if (GameSettingsSO* settings = GameSettingsSo()) settings->SelectedSceneLoadSettings = value;
}

bool GameSettings::IsUsingLevelScene() {
    GameSettingsSO* settings = GameSettingsSo();
    return settings && settings->IsUsingLevelScene;
}

void GameSettings::SetIsUsingLevelScene(bool value) {
    if (GameSettingsSO* settings = GameSettingsSo()) settings->IsUsingLevelScene = value;
}

}  // namespace gy
