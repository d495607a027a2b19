#pragma once

#include <string>
#include <vector>

namespace gy {

class Templates;

// The runner's templates: the islands a level is generated from, the loose and pooled runner car
// ("CollectableCar") and the trap's burst ("MetalExplosion"). Islands are kIslandLength long along their
// local +Z (the way the track is driven) and kIslandWidth wide, centred on their slot.
namespace runner_islands {

inline constexpr float kIslandLength = 16.0f;
inline constexpr float kIslandWidth = 10.0f;
// The start island's garage: its back wall stands at this local Z, its opening kGarageWidth wide.
inline constexpr float kGarageBack = -8.0f;
inline constexpr float kGarageWidth = 5.2f;
// The finish island's end trigger, the drop zone and its bands, in the island's space.
inline constexpr float kEndTriggerZ = 6.8f;
inline constexpr float kDropZoneZ = -1.0f;
inline constexpr float kBandX = 3.0f;  // either side: under the container's two grids
inline constexpr int kCarPoolSize = 160;

inline constexpr const char* kStartIsland = "RunnerStartIsland";
inline constexpr const char* kFinishIsland = "RunnerFinishIsland";

void Register(Templates& templates);

// The templates each kind of middle island is drawn from.
std::vector<std::string> DefaultIslands();
std::vector<std::string> UpgradeGatedIslands();
std::vector<std::string> RecycleGatedIslands();
std::vector<std::string> AdderAndMultiplierGatedIslands();

}  // namespace runner_islands
}  // namespace gy
