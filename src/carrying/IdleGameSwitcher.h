#pragma once

#include "frame/BaseSwitchManager.h"

namespace gy {

class PlayerAnimation;
class PlayerCollector;
class PlayerJoystickMovement;
class ResourceContainer;
class ResourceItemCollector;

// Turns the player's idle-mode parts on and off with the mode, and applies the saved speed and capacity
// upgrades when it is created.
class IdleGameSwitcher : public BaseSwitchManager {
public:
    PlayerJoystickMovement* _playerJoystickMovement = nullptr;
    PlayerCollector* _playerCollector = nullptr;
    ResourceContainer* _resourceContainer = nullptr;
    ResourceItemCollector* resourceItemCollector = nullptr;
    gy::PlayerAnimation* playerAnimation = nullptr;

    // Fetched from the object on first use when not set.
    PlayerJoystickMovement* PlayerMovement();
    PlayerCollector* Collector();
    ResourceContainer* Container() const { return _resourceContainer; }
    gy::PlayerAnimation* PlayerAnimation() const { return playerAnimation; }

    void Awake() override;
    void Close() override;
    void Open() override;

private:
    void SetIdlePartsEnabled(bool enabled);
};

}  // namespace gy
