#pragma once

#include <vector>

namespace gy {

class FactoryArea;
class FTUEManager;
class GameObject;
class RunnerContainer;
class RunnerLevelGeneratorManager;

// The first-time tutorial of the factory: the manager with its three sequences, the guide objects it
// reveals (signs and floor markings over the first area's stations, which the factory works without), its
// indicator targets over the stations and the runner container, the edge arrows, the second area's
// one-time marker and the journey reporter. `areas` in level order; the first two are used.
FTUEManager* BuildTutorial(const std::vector<FactoryArea*>& areas, RunnerContainer* container);

// The tutorial's ways into its two runs stand at the first runner level's gate, once the levels have laid
// out their islands.
void LeadTutorialToRunnerGates(FTUEManager& tutorial, RunnerLevelGeneratorManager& runner);

}  // namespace gy
