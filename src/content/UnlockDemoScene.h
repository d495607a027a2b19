#pragma once

namespace gy {

class SceneManager;

// "UnlockDemoScene": a walled floor with one locked area behind its unlock zone, part paid, and the player
// parked in front of it; for looking at the zone at phone size and for trying the payments by hand.
void RegisterUnlockDemoScene(SceneManager& scenes);

}  // namespace gy
