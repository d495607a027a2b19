#pragma once

namespace gy {

class Scene;

// The factory every level scene plays: five production areas in a row, one per cargo colour in order, BLUE
// open from the start and each next one behind an unlock pad where the previous ends; the runner container
// with a new game's starter boxes in front of the first; the HUD, and an overview camera.
void BuildFactoryScene(Scene& scene);

}  // namespace gy
