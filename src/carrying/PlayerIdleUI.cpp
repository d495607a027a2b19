/*
 * Keeps a label in step with the player's idle stack: enabling subscribes to the stack's update
 * signal, each raise runs Refresh, which reads the count afresh, and disabling drops the
 * subscription.
 */
#include "carrying/PlayerIdleUI.h"

#include <string>

#include "carrying/Player.h"
#include "carrying/ResourceContainer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace gy {

void PlayerIdleUI::OnEnable() {
    ResourceContainer* stack = Player::IdleStack();
    if (!stack) return;
    stackUpdates_ = ScopedConnection<>(stack->OnStackListUpdated, [this] { Refresh(); });
    // What changed while the label was hidden shows at once, not at the next change.
    Refresh();
}

void PlayerIdleUI::OnDisable() { stackUpdates_.Reset(); }

void PlayerIdleUI::Refresh() {
    const ResourceContainer* stack = Player::IdleStack();
    if (!stack || transform().childCount() == 0) return;
    const int count = stack->BoxCount();
    transform().GetChild(0)->gameObject().SetActive(count > 0);
    // With a maxLimit of 20, 19 items read 19 and 20 read MAX.
    if (count > 0 && resourceCountText) resourceCountText->text = stack->IsCapacityFulled() ? "MAX" : std::to_string(count);
}

}  // namespace gy
