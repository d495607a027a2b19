#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "frame/SceneReference.h"

namespace gy {

// Which scenes the game is made of: the fixed screens and the ordered level scenes.
struct SceneLoadSettingsSO {
    SceneReference splashScene;
    SceneReference levelSelectScene;
    SceneReference loadingScene;
    std::vector<SceneReference> tutorialScenes;
    std::vector<SceneReference> gameSceneList;
    std::vector<SceneReference> otherScenes;

    // The scene of a 1-based level: the tutorial scenes in order, then the game scenes in an endless cycle.
    // nullptr, with an error line, when the lists cannot serve the level (below 1, or past the tutorials with
    // no game scene), so a bad save or asset never indexes outside the lists.
    const SceneReference* LevelScene(int level) const;
};

void from_json(const nlohmann::json& json, SceneLoadSettingsSO& settings);

}  // namespace gy
