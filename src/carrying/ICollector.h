#pragma once

namespace gy {

// Marks the player's body, so drop zones can tell it from the workers.
class ICollector {
public:
    virtual ~ICollector() = default;
};

}  // namespace gy
