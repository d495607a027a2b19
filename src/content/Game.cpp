/*
 * Fills the engine's scene manager and template registry with the game's content, then names the
 * scene to open. RegisterGame has to run before FirstSceneName, whose environment override is
 * accepted only for a scene already registered. Without an override the choice comes from the
 * selected load settings.
 */
#include "content/Game.h"

#include <cstdlib>

#include "content/BootScenes.h"
#include "content/GameLayers.h"
#include "content/ItemTemplates.h"
#include "content/LeaderboardDemoScene.h"
#include "content/MoneyTemplateBuilder.h"
#include "content/PromptDemoScene.h"
#include "content/RunnerIslandTemplates.h"
#include "content/UnlockDemoScene.h"
#include "content/WorkersDemoScene.h"
#include "content/YardScene.h"
#include "frame/GameSettings.h"
#include "platform/scene/Engine.h"

namespace gy {

void RegisterGame(Engine& engine) {
    RegisterScenes(engine.sceneManager());
    GameLayers::Define();
    RegisterItemTemplates(engine.templates());
    MoneyTemplates::Register(engine.templates());
    runner_islands::Register(engine.templates());
    RegisterYardScenes(engine.sceneManager());
    RegisterUnlockDemoScene(engine.sceneManager());
    RegisterWorkersDemoScene(engine.sceneManager());
    RegisterPromptDemoScene(engine.sceneManager());
    RegisterLeaderboardDemoScene(engine.sceneManager());
}

std::string FirstSceneName() {
    // GEARYARD_SCENE=YardScene opens one registered scene straight away (for screenshots and quick looks).
    if (const char* chosen = std::getenv("GEARYARD_SCENE"); chosen && SceneManager::Get().IsRegistered(chosen)) return chosen;
    // An unset or unregistered GEARYARD_SCENE ends up here, so a mistyped name opens the splash
    // scene rather than asking for an unknown one.
    const SceneLoadSettingsSO* settings = GameSettings::SelectedSceneLoadSettings();
    return settings ? settings->splashScene.Name() : std::string{};
}

}  // namespace gy
