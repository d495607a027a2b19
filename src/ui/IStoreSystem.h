#pragma once

namespace gy {

// The skin store as the UI manager sees it: it is brought up to date on every access.
class IStoreSystem {
public:
    virtual ~IStoreSystem() = default;
    virtual void Init() = 0;
    virtual void Open() = 0;
};

}  // namespace gy
