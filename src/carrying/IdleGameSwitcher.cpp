/*
 * Switches the player's driving and collecting parts as one group, and sets speed and stack
 * capacity from the saved upgrade stages. Open and Close handle the joystick's object themselves
 * and leave the components to SetIdlePartsEnabled. A part that is missing is passed over.
 */
#include "carrying/IdleGameSwitcher.h"

#include <cstddef>

#include "carrying/PlayerCollector.h"
#include "carrying/PlayerJoystickMovement.h"
#include "carrying/ResourceContainer.h"
#include "carrying/ResourceItemCollector.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/PointerEventData.h"
#include "progression/PlayerData.h"
#include "progression/PlayerUtilities.h"

namespace gy {

namespace {
// A saved stage outside the table (a damaged or edited save) uses the nearest row instead of reading past it.
template <typename Row>
auto AtStage(const Row& row, int stage) {
    // With four entries, stage 9 reads entry 3 and stage -2 reads entry 0. A table needs at least
    // one entry, since the upper bound is its size minus one.
    return row[static_cast<std::size_t>(Mathf::Clamp(stage, 0, static_cast<int>(row.size()) - 1))];
}

void Enable(Component* component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}
}  // namespace

PlayerJoystickMovement* IdleGameSwitcher::PlayerMovement() {
    // While the result is null each call looks again, so a component added later is still found.
    // Open and Close also work this way before Awake has run.
    if (!_playerJoystickMovement) _playerJoystickMovement = GetComponent<PlayerJoystickMovement>();
    return _playerJoystickMovement;
}

PlayerCollector* IdleGameSwitcher::Collector() {
    if (!_playerCollector) _playerCollector = GetComponent<PlayerCollector>();
    return _playerCollector;
}

void IdleGameSwitcher::Awake() {
    if (PlayerJoystickMovement* movement = PlayerMovement()) {
        // Nothing in this class reads the stage again, so one raised later has to be applied to
        // maxSpeed from elsewhere.
        movement->maxSpeed = AtStage(PlayerData::PlayerSpeedValues, PlayerUtilities::GetPlayerSpeedStage());
    }
    if (_resourceContainer) {
        _resourceContainer->SetMaxCapacity(AtStage(PlayerData::PlayerCapacityValues, PlayerUtilities::GetPlayerCapacityStage()));
    }
}

void IdleGameSwitcher::Close() {
    if (PlayerJoystickMovement* movement = PlayerMovement(); movement && movement->variableJoystick) {
        movement->variableJoystick->gameObject().SetActive(false);
    }
    SetIdlePartsEnabled(false);
}

void IdleGameSwitcher::Open() {
    if (PlayerJoystickMovement* movement = PlayerMovement(); movement && movement->variableJoystick) {
        movement->variableJoystick->gameObject().SetActive(true);
        // A drag begun before the switch must not keep steering after it.
        movement->variableJoystick->OnPointerUp(PointerEventData{});
    }
    SetIdlePartsEnabled(true);
}

// The resource container is not in this group: closing idle mode does not disable it here.
void IdleGameSwitcher::SetIdlePartsEnabled(bool enabled) {
    Enable(PlayerMovement(), enabled);
    Enable(Collector(), enabled);
    Enable(resourceItemCollector, enabled);
}

}  // namespace gy
