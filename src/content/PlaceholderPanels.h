#pragma once

#include "platform/scene/GameObject.h"
#include "ui/IFtueUI.h"
#include "ui/ILeaderboardUI.h"

namespace gy {

// Stand-ins for the panels later work fills (tutorial overlay, leaderboard): each is a
// titled card the UI manager can reach, open and close, so the HUD's paths to them work today.
class PlaceholderPanel : public Component {
public:
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
};

class FtuePlaceholder : public PlaceholderPanel, public IFtueUI {
public:
    void DragFtue(bool show) override { show ? Show() : Hide(); }
};

class LeaderboardPlaceholder : public PlaceholderPanel, public ILeaderboardUI {
public:
    void Open() override { Show(); }
};

}  // namespace gy
