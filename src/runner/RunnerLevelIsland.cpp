/*
 * Replaces the island's world rotation with one taken from the generator's forward at the time of
 * the call.
 */
#include "runner/RunnerLevelIsland.h"

#include "platform/core/Quat.h"
#include "platform/scene/Transform.h"
#include "runner/RunnerLevelGenerator.h"

namespace gy {

void RunnerLevelIsland::Setup(RunnerLevelGenerator& generator) {
    _ownerGeneator = &generator;
    transform().SetRotation(Quat::LookRotation(generator.transform().forward()));
}

}  // namespace gy
