#pragma once

namespace gy {

class SceneManager;

// The saved ids of the demo's line and parking.
inline constexpr const char* kDemoLineId = "DemoLine";
inline constexpr const char* kDemoParkingId = "DemoParking";

// "PromptDemoScene": a level-2 line with its parking and the player's upgrade station, the line part
// upgraded and some money in the purse on a fresh save; for looking at the upgrade panels and the house ad
// at phone size and for trying them by hand.
void RegisterPromptDemoScene(SceneManager& scenes);

}  // namespace gy
