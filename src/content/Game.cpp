#include "content/Game.h"

#include "content/BootScenes.h"
#include "frame/GameSettings.h"
#include "platform/scene/Engine.h"

namespace gy {

void RegisterGame(Engine& engine) { RegisterScenes(engine.sceneManager()); }

std::string FirstSceneName() {
    const SceneLoadSettingsSO* settings = GameSettings::SelectedSceneLoadSettings();
    return settings ? settings->splashScene.Name() : std::string{};
}

}  // namespace gy
