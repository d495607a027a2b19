#include "carrying/PlayerStateCollision.h"

#include "carrying/IRunnerGate.h"
#include "carrying/IdleCollider.h"
#include "carrying/IdleGameSwitcher.h"
#include "carrying/Player.h"
#include "carrying/ResourceContainer.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace gy {

bool PlayerStateCollision::CanEnterRunner() const {
    Player* player = Player::Instance();
    if (!player || isFade || player->CurrentState() != PlayerState::Idle) return false;
    const ResourceContainer* stack = player->IdleGame()->Container();
    return !stack || stack->BoxCount() == 0;
}

void PlayerStateCollision::OnTriggerEnter(Collider& other) {
    IRunnerGate* gate = other.gameObject().GetComponent<IRunnerGate>();
    if (!gate || !CanEnterRunner()) return;
    isFade = true;
    Ref<PlayerStateCollision> self(this);
    gate->TakePlayerIntoRun([self] {
        if (!self) return;
        if (self->_idleCollider) self->_idleCollider->SetActive(false);
        self->isFade = false;
    });
}

}  // namespace gy
