#pragma once

#include <memory>
#include <string>

#include "frame/SceneLoadSettingsSO.h"
#include "platform/core/Signal.h"
#include "platform/routine/Routine.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Singleton.h"

namespace gy {

// The persistent manager that picks and loads level scenes. It runs at 60 frames a second and tells
// OnGameSceneLoaded whenever a scene whose name contains "GameScene" has loaded.
class GameManager : public Singleton<GameManager> {
public:
    void Awake() override;
    void OnDestroy() override;

    // The scene of CurrentLevel: the tutorial scenes, then the game scenes in a cycle.
    void LoadCurrentLevelScene(bool showLoadingScene);
    // Saves levelNo as CurrentLevel, then loads its scene.
    void LoadLevelSceneByLevelNo(int levelNo, bool showLoadingScene);
    void LoadLevelSelectScene(bool showLoadingScene);

    // Where the store's rating prompt would be asked for; this build has none.
    static void RequestStoreReviewPrompt() {}

    static inline Signal<> OnGameSceneLoaded;

    // Null when the "GameSettings" asset could not be loaded; no level scene can be chosen then.
    const SceneLoadSettingsSO* sceneLoadSettingsSo = nullptr;

private:
    void LoadScene(const std::string& name, bool showLoadingScene);
    Routine LoadSceneRoutine(std::string name, bool showLoadingScene);

    std::shared_ptr<AsyncOperation> _asyncOperation;
    SignalConnection sceneLoadedConnection_ = 0;
};

}  // namespace gy
