#pragma once

#include "platform/scene/GameObject.h"
#include "ui/IFtueUI.h"
#include "ui/IStoreSystem.h"

namespace gy {

// Stand-ins for the panels later work fills (store, tutorial overlay): each is a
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

class FtuePlaceholder : public PlaceholderPanel, public IFtueUI {
public:
    void DragFtue(bool show) override { show ? Show() : Hide(); }
};

}  // namespace gy
