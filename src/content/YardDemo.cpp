/*
 * Loads the player's stack once, then steers by injecting W, A and D every frame from a clock of
 * its own.
 */
#include "content/YardDemo.h"

#include <cmath>

#include "carrying/IdleGameSwitcher.h"
#include "carrying/Player.h"
#include "carrying/ResourceContainer.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace gy {

void YardDemo::Start() {
    Player* player = Player::Instance();
    ResourceContainer* stack = player ? player->IdleGame()->Container() : nullptr;
    // Without a player or a container the stack stays empty, but Update still drives.
    if (!stack) return;
    for (int i = 0; i < kCargoTypeCount; ++i) stack->AddResourceItem(2, static_cast<CargoType>(i));
}

void YardDemo::Update() {
    elapsed_ += Time::deltaTime();
    // Drive a bend, pause so the column swings back, then bend the other way.
    const float phase = std::fmod(elapsed_, turnPeriod * 4.0f) / turnPeriod;
    // Phase runs from 0 to 4: right bend, pause, left bend, pause. With a 1.2 s period, 3.0 s
    // gives phase 2.5, so W and A are down.
    const bool driving = std::fmod(phase, 2.0f) < 1.0f;
    const bool right = phase < 2.0f;
    Input::InjectKey(Key::W, driving);
    Input::InjectKey(Key::D, driving && right);
    Input::InjectKey(Key::A, driving && !right);
}

}  // namespace gy
