#pragma once

namespace gy {

// The skin store as the UI manager sees it: it is brought up to date on every access.
class IStoreSystem {
public:
    virtual ~IStoreSystem() = default;
    virtual void Init() = 0;
    virtual void Open() = 0;
    // Something the player could unlock or buy here; the HUD's store badge shows only then.
    virtual bool HasOffers() const = 0;
};

}  // namespace gy
