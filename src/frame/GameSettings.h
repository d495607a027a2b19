#pragma once

#include "frame/GameSettingsSO.h"

namespace gy {

// The "GameSettings" asset, asked for afresh on every access. Setters change the loaded asset in memory only.
class GameSettings {
public:
    // nullptr when the asset is missing or malformed (its error line says which).
    static GameSettingsSO* GameSettingsSo();
    static const SceneLoadSettingsSO* SelectedSceneLoadSettings();
    static void SetSelectedSceneLoadSettings(const SceneLoadSettingsSO& settings);
    static bool IsUsingLevelScene();
    static void SetIsUsingLevelScene(bool value);
};

}  // namespace gy
