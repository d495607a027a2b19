/*
 * Holds the mode of the player's vehicle and answers questions about it for other code. SetState
 * closes the old mode's switcher, opens the new one's and swaps the labels; Awake uses it to start
 * in idle mode. The static helpers start from Instance and give null or false when a link in the
 * chain is missing.
 */
#include "carrying/Player.h"

#include <string>
#include <vector>

#include "carrying/IdleGameSwitcher.h"
#include "carrying/PlayerIdleUI.h"
#include "carrying/PlayerJoystickMovement.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace gy {

namespace {
void Show(Component* label, bool visible) {
    if (label) label->gameObject().SetActive(visible);
}
}  // namespace

void Player::Awake() {
    // Taken before the switch below, so IsPlayerBody can already match while the idle parts open.
    instanceId = transform().GetInstanceID();
    // The count label is shown from the start, not only after the first run: the player needs to see
    // when the stack is full during the first idle phase too.
    SetState(PlayerState::Idle);
}

IdleGameSwitcher* Player::IdleGame() {
    if (!idleGameSwitcher) idleGameSwitcher = GetComponent<IdleGameSwitcher>();
    return idleGameSwitcher;
}

BaseSwitchManager* Player::RunnerGame() {
    if (!runnerGameSwitcher) {
        std::vector<BaseSwitchManager*> switchers;
        gameObject().GetComponents(switchers);
        for (BaseSwitchManager* switcher : switchers) {
            // The runner's switcher is known only as the one that is not the idle one. With
            // several candidates the last listed wins; with none, the next call searches again.
            if (switcher != IdleGame()) runnerGameSwitcher = switcher;
        }
    }
    return runnerGameSwitcher;
}

// Setting the current state again repeats the whole switch, as there is no early return for it.
void Player::SetState(PlayerState state) {
    BaseSwitchManager* runner = RunnerGame();
    IdleGameSwitcher* idle = IdleGame();
    switch (state) {
        case PlayerState::Runner:
            currentState = state;
            IsEnterRunnerOnceTime = true;
            if (idle) idle->Close();
            if (runner) runner->Open();
            Show(playerIdleUI, false);
            Show(playerRunnerUI, true);
            return;
        case PlayerState::Idle:
            currentState = state;
            if (runner) runner->Close();
            if (idle) idle->Open();
            Show(playerIdleUI, true);
            Show(playerRunnerUI, false);
            return;
    }
    // Only a value without a case above gets here; the mode and its parts stay as they were.
    Log::Error("Player: no such state " + std::to_string(static_cast<int>(state)));
}

ResourceContainer* Player::IdleStack() {
    Player* player = Instance();
    IdleGameSwitcher* idle = player ? player->IdleGame() : nullptr;
    return idle ? idle->Container() : nullptr;
}

bool Player::IsPlayerBody(const Collider& other) {
    const Player* player = Instance();
    const Rigidbody* body = other.attachedRigidbody();
    // The attached body's transform is compared, not the collider's own, so a collider on a child
    // object can count as the player too.
    return player && body && body->transform().GetInstanceID() == player->GetTransformGUID();
}

bool Player::IsPlayerMoving() {
    Player* player = Instance();
    IdleGameSwitcher* idle = player ? player->IdleGame() : nullptr;
    PlayerJoystickMovement* movement = idle ? idle->PlayerMovement() : nullptr;
    return movement && movement->IsPlayerMove();
}

}  // namespace gy
