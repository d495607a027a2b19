/*
 * Derives a scene's load name from its path and reads the path from JSON.
 */
#include "frame/SceneReference.h"

#include <filesystem>

namespace gy {

std::string SceneReference::Name() const { return std::filesystem::path(scenePath).stem().string(); }

void from_json(const nlohmann::json& json, SceneReference& reference) { reference.scenePath = json.get<std::string>(); }

}  // namespace gy
