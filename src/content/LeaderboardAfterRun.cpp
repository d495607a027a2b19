/*
 * Subscribes to the level-complete signal while enabled and opens the board from a coroutine.
 */
#include "content/LeaderboardAfterRun.h"

#include "carrying/Player.h"
#include "frame/LevelManager.h"
#include "ui/ILeaderboardUI.h"

namespace gy {

void LeaderboardAfterRun::OnEnable() {
    levelComplete_ = ScopedConnection<>(LevelManager::LevelComplete, [this] {
        // Tested during the signal itself: a frame later the player may have left the runner
        // state.
        const Player* player = Player::Instance();
        if (player && player->CurrentState() == PlayerState::Runner) StartCoroutine(OpenNextFrame());
    });
}

void LeaderboardAfterRun::OnDisable() { levelComplete_ = {}; }

Routine LeaderboardAfterRun::OpenNextFrame() {
    co_await NextFrame();
    if (leaderboard) leaderboard->Open();
}

}  // namespace gy
