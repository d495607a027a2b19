#pragma once

#include <string>

namespace gy {

class Engine;

// Everything the app needs of the game's content: its scenes and templates, and the scene to open first.
void RegisterGame(Engine& engine);
// The splash scene named by "GameSettings"; empty when that asset is missing (its error line says why).
std::string FirstSceneName();

}  // namespace gy
