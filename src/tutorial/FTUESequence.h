#pragma once

#include <string>

namespace gy {

// One guided sequence of the tutorial as the manager lists it; only its completion is saved.
struct FTUESequence {
    bool isStarted = false;
    bool isCompleted = false;
    std::string sequenceName;
};

}  // namespace gy
