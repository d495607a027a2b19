#pragma once

#include "carrying/ICollector.h"
#include "carrying/PlayerState.h"
#include "platform/scene/Singleton.h"

namespace gy {

class BaseSwitchManager;
class Collider;
class IdleGameSwitcher;
class PlayerIdleUI;
class ResourceContainer;

// The player's vehicle, in one of two modes. Switching mode turns the other mode's parts off and its own
// on, and swaps the label above the vehicle. Zones recognise the player by its transform's instance id.
class Player : public Singleton<Player>, public ICollector {
public:
    PlayerState currentState = PlayerState::Idle;
    IdleGameSwitcher* idleGameSwitcher = nullptr;
    BaseSwitchManager* runnerGameSwitcher = nullptr;
    PlayerIdleUI* playerIdleUI = nullptr;
    Component* playerRunnerUI = nullptr;  // the runner's label, shown and hidden through its object
    int instanceId = 0;
    bool IsEnterRunnerOnceTime = false;  // the first run has begun

    PlayerState CurrentState() const { return currentState; }
    // Fetched from the player's object on first use when not set.
    IdleGameSwitcher* IdleGame();
    // The stack the player carries in idle mode; nullptr when there is no player or it has no idle parts.
    static ResourceContainer* IdleStack();
    IdleGameSwitcher* GameSwitcher() const { return idleGameSwitcher; }
    // The other mode switcher on the player's object.
    BaseSwitchManager* RunnerGame();
    PlayerIdleUI* IdleUI() const { return playerIdleUI; }
    Component* RunnerUI() const { return playerRunnerUI; }
    int GetTransformGUID() const { return instanceId; }
    // Whether `other` belongs to the player's own body (its rigid body's transform carries the player's id).
    static bool IsPlayerBody(const Collider& other);
    // Whether the player is driving in idle mode; false when there is no player or it cannot drive.
    static bool IsPlayerMoving();

    void SetState(PlayerState state);

    void Awake() override;
};

}  // namespace gy
