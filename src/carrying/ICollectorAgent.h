#pragma once

namespace gy {

class ResourceContainer;

// A worker whose stack drop zones pull from.
class ICollectorAgent {
public:
    virtual ~ICollectorAgent() = default;
    virtual ResourceContainer* GetContainer() = 0;
};

}  // namespace gy
