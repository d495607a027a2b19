#pragma once

#include "carrying/IPickUpReceiver.h"
#include "platform/scene/Component.h"

namespace gy {

class WorldMoney;

// Sits on a pile's pickup collider and passes the player's pick-up message on to the pile.
class WorldMoneyMessageReceiver : public Component, public IPickUpReceiver {
public:
    WorldMoney* worldMoney = nullptr;

    void SetPicked() override;
};

}  // namespace gy
