#pragma once

#include "platform/scene/GameObject.h"
#include "ui/IStoreSystem.h"

namespace gy {

// Stand-ins for the panels later work fills (store): each is a
// titled card the UI manager can reach, open and close, so the HUD's paths to them work today.
class PlaceholderPanel : public Component {
public:
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
};

class StorePlaceholder : public PlaceholderPanel, public IStoreSystem {
public:
    void Init() override {}
    void Open() override { Show(); }
    bool HasOffers() const override { return false; }  // "Coming soon"
};

}  // namespace gy
