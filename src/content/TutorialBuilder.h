#pragma once

#include <vector>

namespace gy {

class FactoryArea;
class FTUEManager;
class GameObject;
class RunnerContainer;

// The first-time tutorial of the factory: the manager with its three sequences, the guide objects it
// reveals (signs and floor markings over the first area's stations, which the factory works without), its
// indicator targets over the stations and the runner container, the edge arrows, the second area's
// one-time marker and the journey reporter. `areas` in level order; the first two are used.
FTUEManager* BuildTutorial(const std::vector<FactoryArea*>& areas, RunnerContainer* container);

// The runner's content calls this with each runner gate it builds (run 0 the first, run 1 the second):
// the tutorial's target for entering that run moves onto the gate. Until it is called the target waits
// beside the runner container, where the first gate stands.
void AttachTutorialRunnerGate(int run, GameObject& gate);

}  // namespace gy
