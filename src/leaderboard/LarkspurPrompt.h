#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace gy {

// A full-screen prompt: it is shown while the routine of PromptWaiter runs and over when it ends.
class LarkspurPrompt : public Component {
public:
    virtual Routine PromptWaiter() = 0;
};

}  // namespace gy
