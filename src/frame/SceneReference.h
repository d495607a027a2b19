#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace gy {

// A scene named by its asset path ("Scenes/GameScene1.scene"); scenes are loaded by the path's bare file name.
// In asset files it is written as the path text.
class SceneReference {
public:
    SceneReference() = default;
    explicit SceneReference(std::string path) : scenePath(std::move(path)) {}

    const std::string& ScenePath() const { return scenePath; }
    void SetScenePath(std::string path) { scenePath = std::move(path); }
    // The file name without folder and extension.
    std::string Name() const;
    const std::string& ToString() const { return scenePath; }

    std::string scenePath;
};

void from_json(const nlohmann::json& json, SceneReference& reference);

}  // namespace gy
