/*
 * Keeps the entrance sign matched to the player's idle stack: Start subscribes to the stack's
 * change signal, and each change works out text and arrow afresh from the box count.
 */
#include "runner/RunnerEnterFtue.h"

#include "carrying/Player.h"
#include "carrying/ResourceContainer.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

namespace gy {

void RunnerEnterFtue::Start() {
    ResourceContainer* stack = Player::IdleStack();
    if (!stack) return;
    stack_ = Ref<ResourceContainer>(stack);
    connection_ = stack->OnStackListUpdated.Add([this] { OnStackListUpdated(); });
    // The signal reports later changes only, so the first state is drawn here.
    OnStackListUpdated();
}

void RunnerEnterFtue::OnDestroy() {
    if (ResourceContainer* stack = stack_.get()) stack->OnStackListUpdated.Remove(connection_);
}

void RunnerEnterFtue::OnStackListUpdated() {
    const ResourceContainer* stack = stack_.get();
    const bool empty = !stack || stack->BoxCount() == 0;
    if (textArea) textArea->text = empty ? kEnterText : kDropFirstText;
    if (arrow) arrow->SetLocalEulerAngles({0.0f, 0.0f, empty ? 90.0f : -90.0f});
}

}  // namespace gy
