#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace gy {

class WarningIcon;

// The HUD button that opens the store on its first tab. Its warning badge rocks while the player holds at
// least warningIconMoneyAmount; it is re-judged whenever the money changes, without touching the store
// (which is brought up to date, and saved, only when the player opens it).
class ShopButton : public Component {
public:
    int warningIconMoneyAmount = 2000;
    WarningIcon* warningIcon = nullptr;  // found among the button's descendants

    void Start() override;
    void OnDestroy() override { moneyConnection_.Reset(); }
    void RefreshWarningIcon();

private:
    ScopedConnection<int, bool> moneyConnection_;
};

}  // namespace gy
