/*
 * Turns a level number into a scene from the tutorial and game lists, and fills those lists from
 * JSON.
 */
#include "frame/SceneLoadSettingsSO.h"

#include "platform/core/Log.h"

namespace gy {

const SceneReference* SceneLoadSettingsSO::LevelScene(int level) const {
    const int tutorials = static_cast<int>(tutorialScenes.size());
    const int games = static_cast<int>(gameSceneList.size());
    if (level < 1) {
        Log::Error("No scene for level {}: levels start at 1", level);
        return nullptr;
    }
    if (level <= tutorials) return &tutorialScenes[static_cast<size_t>(level - 1)];
    // Must come before the remainder below, which would otherwise divide by zero.
    if (games == 0) {
        Log::Error("No scene for level {}: the scene settings list no game scene after {} tutorial scenes", level,
                   tutorials);
        return nullptr;
    }
    // With 3 tutorials and 5 game scenes, level 4 gives position 0, level 8 gives 4 and level 9
    // wraps to 0.
    const int position = (level - tutorials - 1) % games;  // 0-based, so a remainder of 0 is the last scene
    return &gameSceneList[static_cast<size_t>(position)];
}

void from_json(const nlohmann::json& json, SceneLoadSettingsSO& settings) {
    json.at("splashScene").get_to(settings.splashScene);
    json.at("levelSelectScene").get_to(settings.levelSelectScene);
    json.at("loadingScene").get_to(settings.loadingScene);
    json.at("tutorialScenes").get_to(settings.tutorialScenes);
    json.at("gameSceneList").get_to(settings.gameSceneList);
    // The one optional key; at() throws for the others, which Resources::Load reports as
    // malformed.
    settings.otherScenes = json.value("otherScenes", std::vector<SceneReference>{});
}

}  // namespace gy
