#pragma once

#include "platform/scene/Component.h"

namespace gy {

// Marks the trigger volume at the end of a finish island: touching it ends the run.
class RunnerEndTrigger : public Component {};

}  // namespace gy
