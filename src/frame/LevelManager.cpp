/*
 * Moves a level through start, completion and failure: each step sends its report first, then the
 * plain signal, and completion saves the new level numbers last.
 */
#include "frame/LevelManager.h"

#include "frame/PlayerPrefKeys.h"
#include "platform/core/Log.h"

namespace gy {

void LevelManager::StartLevel() {
    const int level = PlayerPrefKeys::ReachedLevel();
    OnLevelStartReport.Raise(level);
    Log::Debug("Level Start {}", level);
    LevelStart.Raise();
    // Set after the signals, so LevelStart handlers still see the earlier value.
    IsLevelPlaying = true;
}

void LevelManager::InitLevelComplete(std::optional<int> score) {
    IsLevelPlaying = false;
    const int completed = PlayerPrefKeys::CurrentLevel();
    OnLevelCompleteReport.Raise(completed, score);
    LevelComplete.Raise();
    // Finishing level 7 with 7 reached saves 8 as reached; replaying level 3 leaves 7 and only
    // moves CurrentLevel to 4.
    if (PlayerPrefKeys::CurrentLevel() >= PlayerPrefKeys::ReachedLevel()) PlayerPrefKeys::SetReachedLevel(completed + 1);
    PlayerPrefKeys::SetCurrentLevel(completed + 1);
}

void LevelManager::InitLevelFail(std::optional<int> score) {
    IsLevelPlaying = false;
    OnLevelFailReport.Raise(PlayerPrefKeys::ReachedLevel(), score);
    LevelFail.Raise();
}

}  // namespace gy
