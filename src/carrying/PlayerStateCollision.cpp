/*
 * Switches the player from idle mode to a run in two halves. OnTriggerEnter checks the gate and
 * the player and sets isFade; EnterRunner then makes the change, called from the fade's callback,
 * or at once when there is no fade. isFade links the halves: CanEnterRunner refuses while it is
 * set, and it is cleared when the switch is finished or given up.
 */
#include "carrying/PlayerStateCollision.h"

#include "carrying/IRunnerGate.h"
#include "carrying/IdleCollider.h"
#include "carrying/IdleGameSwitcher.h"
#include "carrying/Player.h"
#include "carrying/ResourceContainer.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/OVRScreenFade.h"
#include "ui/UIManager.h"

namespace gy {

bool PlayerStateCollision::CanEnterRunner() const {
    Player* player = Player::Instance();
    if (!player || isFade || player->CurrentState() != PlayerState::Idle) return false;
    const ResourceContainer* stack = player->IdleGame()->Container();
    // A missing container counts as an empty stack.
    return !stack || stack->BoxCount() == 0;
}

void PlayerStateCollision::OnTriggerEnter(Collider& other) {
    IRunnerGate* gate = other.gameObject().GetComponent<IRunnerGate>();
    if (!gate || !gate->CanEnter() || !CanEnterRunner()) return;
    isFade = true;
    if (UIManager* ui = UIManager::Instance()) ui->LevelComplete();
    OVRScreenFade* fade = OVRScreenFade::Instance();
    if (!fade) {
        Log::Debug("OVRScreenFade missing !");
        EnterRunner(*gate);
        return;
    }
    // Either side may be gone by the time the screen is dark.
    Ref<PlayerStateCollision> self(this);
    // The Ref tracks a Component, so the gate is cast here and cast back in the callback, where a
    // gate that is gone comes out as null.
    Ref<Component> gateComponent(dynamic_cast<Component*>(gate));
    fade->StartCoroutine(fade->FadeInFadeOut([self, gateComponent] {
        auto* stillThere = dynamic_cast<IRunnerGate*>(gateComponent.get());
        if (!self) return;
        if (!stillThere) {
            // Left set, the flag would make CanEnterRunner refuse every later gate.
            self->isFade = false;
            return;
        }
        self->EnterRunner(*stillThere);
    }));
}

void PlayerStateCollision::EnterRunner(IRunnerGate& gate) {
    Player* player = Player::Instance();
    if (!player) {
        isFade = false;
        return;
    }
    // The gate starts its level only while the player is not yet in the run.
    gate.EnterGate();
    player->SetState(PlayerState::Runner);
    gate.PlacePlayerAtRunStart(*player);
    UIManager* ui = UIManager::Instance();
    if (ui) ui->RunnerGame();
    if (_idleCollider) _idleCollider->SetActive(false);
    isFade = false;
    if (ui) ui->LevelStart();
}

}  // namespace gy
