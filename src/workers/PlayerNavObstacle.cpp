#include "workers/PlayerNavObstacle.h"

#include "carrying/Player.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/GameObject.h"

namespace gy {

void PlayerNavObstacle::Awake() {
    agent_ = GetComponent<NavAgent>();
    if (!agent_) agent_ = gameObject().AddComponent<NavAgent>();
    agent_->radius = radius;
    agent_->speed = 0.0f;
}

void PlayerNavObstacle::Update() {
    const Player* player = Player::Instance();
    if (!player) return;
    const Vec3 at = player->transform().position();
    // Moving the transform by code puts the agent there before the crowd moves the workers this frame.
    if (at != transform().position()) transform().SetPosition(at);
}

}  // namespace gy
