/*
 * Ties scene names to the functions that fill the scenes. RegisterScenes takes the names from the
 * selected settings asset and hands SceneManager a builder for each, after registering the HUD
 * templates those builders rely on. The splash builder creates the start-up managers first and the
 * splash last, while every tutorial, game and other scene gets the same factory builder.
 */
#include "content/BootScenes.h"

#include "content/FactoryScene.h"
#include "content/HudBuilder.h"
#include "content/LevelSelectScene.h"
#include "content/LoadingScene.h"
#include "content/SplashScene.h"

#include "frame/GameSettings.h"
#include "frame/GameManager.h"
#include "frame/HapticManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "progression/RemoteConfigManager.h"
#include "services/AnalyticsBackendStarter.h"
#include "services/AnalyticsManager.h"

namespace gy {

void BuildSplashScene(Scene&) {
    GameObject* gameManager = GameObject::Create("GameManager");
    gameManager->AddComponent<GameManager>();
    // Persistent with the game manager, so it is there when the remote values arrive a frame after start.
    gameManager->AddComponent<RemoteConfigManager>();
    GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    GameObject::Create("AnalyticsBackendStarter")->AddComponent<AnalyticsBackendStarter>();
    GameObject::Create("HapticManager")->AddComponent<HapticManager>();
    BuildSplash();
}

void BuildLoadingScene(Scene&) { BuildLoadingScreen(); }

void RegisterScenes(SceneManager& scenes) {
    const SceneLoadSettingsSO* settings = GameSettings::SelectedSceneLoadSettings();
    if (!settings) return;
    // The screens below take copies of these templates.
    RegisterHudTemplates(Engine::Current().templates());
    scenes.Register(settings->splashScene.Name(), BuildSplashScene);
    scenes.Register(settings->loadingScene.Name(), BuildLoadingScene);
    // BuildLevelSelectScene takes no Scene, so a lambda adapts it to the builder's signature.
    scenes.Register(settings->levelSelectScene.Name(), [](Scene&) { BuildLevelSelectScene(); });
    // Pointers to the three lists, so they are walked in place without copying; an empty list
    // simply registers nothing.
    for (const auto* list : {&settings->tutorialScenes, &settings->gameSceneList, &settings->otherScenes}) {
        for (const SceneReference& reference : *list) scenes.Register(reference.Name(), BuildFactoryScene);
    }
}

}  // namespace gy
