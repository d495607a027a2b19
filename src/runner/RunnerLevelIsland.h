#pragma once

#include "platform/scene/Component.h"

namespace gy {

class RunnerLevelGenerator;

// One island of a runner level. Set-up turns it along its generator's forward direction and records the
// generator that made it.
class RunnerLevelIsland : public Component {
public:
    RunnerLevelGenerator* _ownerGeneator = nullptr;

    RunnerLevelGenerator* OwnerGenerator() const { return _ownerGeneator; }
    virtual void Setup(RunnerLevelGenerator& generator);
};

}  // namespace gy
