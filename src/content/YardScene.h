#pragma once

namespace gy {

class Scene;
class SceneManager;

// The factory yard: a walled floor, the player's vehicle with its count label and joystick, two
// stand-and-wait zones and a pile of parked cars to collect. "YardScene" plays it; "YardDemoScene" is the
// same yard with a loaded stack and a driver weaving through it, for screenshots.
void BuildYardScene(Scene& scene);
void BuildYardDemoScene(Scene& scene);

void RegisterYardScenes(SceneManager& scenes);

}  // namespace gy
