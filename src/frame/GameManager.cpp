/*
 * Chooses a scene from the settings asset and switches to it in a coroutine. The public load
 * methods check the settings, pick a name and pass it to LoadScene, which starts LoadSceneRoutine.
 * A callback on the scene manager, held from Awake to OnDestroy, announces game scenes.
 */
#include "frame/GameManager.h"

#include "frame/GameSettings.h"
#include "frame/PlayerPrefKeys.h"
#include "frame/PlayerSettings.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace gy {

void GameManager::Awake() {
    // The object has to outlive the scene it came from, as its routine is still running while
    // scenes switch.
    DontDestroyOnLoad(&gameObject());
    sceneLoadSettingsSo = GameSettings::SelectedSceneLoadSettings();
    sceneLoadedConnection_ = SceneManager::Get().sceneLoaded.Add([](Scene& scene, LoadSceneMode) {
        // A substring match, so a name such as "GameScene2" counts too.
        if (scene.name().find("GameScene") != std::string::npos && OnGameSceneLoaded.HasSubscribers()) {
            OnGameSceneLoaded.Raise();
        }
    });
    Engine::Current().targetFrameRate = 60;
    PlayerSettings::Apply();  // the player's text size and motion from the first screen on
}

// Without this the callback would stay behind, and a later manager's own would make one scene load
// announce twice.
void GameManager::OnDestroy() { SceneManager::Get().sceneLoaded.Remove(sceneLoadedConnection_); }

void GameManager::LoadCurrentLevelScene(bool showLoadingScene) {
    if (!sceneLoadSettingsSo) {
        Log::Error("GameManager has no scene settings: the level scene cannot be chosen");
        return;
    }
    // With no scene for the level, nothing is loaded.
    if (const SceneReference* scene = sceneLoadSettingsSo->LevelScene(PlayerPrefKeys::CurrentLevel())) {
        LoadScene(scene->Name(), showLoadingScene);
    }
}

void GameManager::LoadLevelSceneByLevelNo(int levelNo, bool showLoadingScene) {
    // Saved first, because LoadCurrentLevelScene reads the level back from there.
    PlayerPrefKeys::SetCurrentLevel(levelNo);
    LoadCurrentLevelScene(showLoadingScene);
}

void GameManager::LoadLevelSelectScene(bool showLoadingScene) {
    if (!sceneLoadSettingsSo) {
        Log::Error("GameManager has no scene settings: the level-select scene cannot be loaded");
        return;
    }
    LoadScene(sceneLoadSettingsSo->levelSelectScene.Name(), showLoadingScene);
}

void GameManager::LoadScene(const std::string& name, bool showLoadingScene) {
    StartCoroutine(LoadSceneRoutine(name, showLoadingScene));
}

// Takes the name by value: the coroutine outlives the call, so a reference could dangle after the
// first wait. The settings are used unchecked, which is why callers test them for null.
Routine GameManager::LoadSceneRoutine(std::string name, bool showLoadingScene) {
    co_await NextFrame{};
    SceneManager& scenes = SceneManager::Get();
    const std::string loadingScene = showLoadingScene ? sceneLoadSettingsSo->loadingScene.Name() : std::string{};
    if (showLoadingScene) scenes.LoadSceneAsync(loadingScene, LoadSceneMode::Single);
    _asyncOperation = scenes.LoadSceneAsync(name, LoadSceneMode::Single);
    // Keeps the loaded scene from taking over until the loop below allows it.
    _asyncOperation->allowSceneActivation = false;
    // Held back at 0.9 until this frame's check lets it through, so the switch lands on a frame boundary.
    const std::shared_ptr<AsyncOperation> operation = _asyncOperation;
    // Works on its own shared copy, so a later load that replaces _asyncOperation doesn't change
    // which operation this loop waits for.
    while (!operation->isDone()) {
        if (operation->progress() >= 0.9f && !operation->allowSceneActivation) {
            operation->allowSceneActivation = true;
            // Inside the one-time branch, so the unload is requested once.
            if (showLoadingScene) scenes.UnloadSceneAsync(loadingScene);
        }
        co_await NextFrame{};
    }
}

}  // namespace gy
