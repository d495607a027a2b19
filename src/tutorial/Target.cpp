/*
 * Ties a target's active time to its registration with the off-screen indicator and records the
 * player's visits from trigger events.
 */
#include "tutorial/Target.h"

#include "carrying/Player.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "tutorial/OffScreenIndicator.h"

namespace gy {

void Target::OnEnable() {
    // With no indicator yet, nothing is lost: its Start registers the targets that are already
    // enabled.
    if (OffScreenIndicator* screen = OffScreenIndicator::Instance()) screen->Register(*this);
}

void Target::OnDisable() {
    if (OffScreenIndicator* screen = OffScreenIndicator::Instance()) screen->Unregister(*this);
}

void Target::OnTriggerEnter(Collider& other) {
    if (!enabled() || !Player::IsPlayerBody(other)) return;
    isPlayerInside = true;
    // Stays set after the player leaves; nothing here clears it.
    hasPlayerEnteredOnce = true;
    Log::Debug("Player entered {}", gameObject().name());
}

void Target::OnTriggerExit(Collider& other) {
    if (!enabled() || !Player::IsPlayerBody(other)) return;
    isPlayerInside = false;
    hasPlayerExitOnce = true;
    Log::Debug("Player exit from {}", gameObject().name());
}

}  // namespace gy
