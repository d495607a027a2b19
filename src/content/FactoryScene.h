#pragma once

namespace gy {

class Scene;

// The first production area of the factory: the runner containers holding the boxes the player starts
// with, a BLUE line with all five machines and its drop zone, the parking area its cars go to, the BLUE
// showroom that sells them with its money grid, and the HUD. Every level scene plays it until the other
// areas exist.
void BuildFactoryScene(Scene& scene);

}  // namespace gy
