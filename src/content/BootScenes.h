#pragma once

#include <string>

namespace gy {

class Scene;
class SceneManager;

// The scenes of start-up: the first scene with the persistent managers and the splash, the loading scene,
// the level select, and the factory for every level scene the "GameSettings" asset names.
void BuildSplashScene(Scene& scene);
void BuildLoadingScene(Scene& scene);

// Registers a builder for each scene named in "GameSettings"; with that asset missing, only its error line.
void RegisterScenes(SceneManager& scenes);

}  // namespace gy
