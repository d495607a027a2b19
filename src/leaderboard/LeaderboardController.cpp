/*
 * Runs one showing of the board from the configuration to the saved result. StartLeaderboardAction
 * settles the league first, then has the list build its rows, which raises OnPlayersAssigned and
 * so starts the pop-in; a short wait later the list starts its climb. At first place the list's
 * callback raises a_FirstPlaceAction, whose handler here saves the next league and placement, and
 * OnComplete follows. The list works on this object's LeaderboardSo by reference, so a league's
 * size and jump must be written there before the list is set up.
 */
#include "leaderboard/LeaderboardController.h"

#include <algorithm>

#include "frame/PlayerPrefKeys.h"
#include "frame/PlayerSettings.h"
#include "leaderboard/ScrollViewLeaderboard.h"
#include "leaderboard/TopSectionLeaderboard.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace gy {

namespace {
constexpr float kPopInSeconds = 0.8f;
// Shorter than the pop-in, so the player's row starts its lead-in while the board is still
// settling.
constexpr float kScrollDelay = 0.5f;
constexpr int kPromotedFromBottom = 2;  // a new league's board starts this far above its last place
constexpr int kPlacementAfterTheTop = 1000;  // without leagues, first place starts the climb again from here
}  // namespace

void LeaderboardController::StartLeaderboardAction() {
    // Shown again later in the same scene, the board keeps its one subscription.
    if (!wired_) {
        wired_ = true;
        // Subscribed before the setup below, because building the rows raises OnPlayersAssigned
        // within that call.
        OnPlayersAssigned.Add([this] { PopUpLeaderboard(); });
        a_FirstPlaceAction.Add([this] { FirstPlaceAction(); });
    }
    if (isLeaguesActive) UseLeagueSystem(OnPlayersAssigned);
    else UseLeaderBoardSystem(OnPlayersAssigned);
}

void LeaderboardController::UseLeagueSystem(Signal<>& onPlayersAssigned) { InitLeagues(onPlayersAssigned); }
void LeaderboardController::UseLeaderBoardSystem(Signal<>& onPlayersAssigned) { InitLeaderboard(onPlayersAssigned); }

void LeaderboardController::InitLeagues(Signal<>& onPlayersAssigned) {
    const int count = static_cast<int>(LeaguesSo.leagues.size());
    if (count == 0) {
        Log::Error("The leaderboard has leagues switched on but no league; showing it without leagues");
        // Stays off afterwards, so FirstPlaceAction also takes the branch without leagues.
        isLeaguesActive = false;
        InitLeaderboard(onPlayersAssigned);
        return;
    }
    leagueIndex = PlayerPrefKeys::CurrentLeague();
    if (leagueIndex < 0 || leagueIndex >= count) {
        const int clamped = std::clamp(leagueIndex, 0, count - 1);
        Log::Warning("Saved league {} is outside the {} leagues; using league {}", leagueIndex, count, clamped);
        leagueIndex = clamped;
        // Saved back because FirstPlaceAction reads the saved league again: with 5 leagues a saved
        // 7 becomes 4.
        PlayerPrefKeys::SetCurrentLeague(leagueIndex);
    }
    if (TopSectionLeaderboard) TopSectionLeaderboard->AssignTitle(LeaguesSo, leagueIndex);
    ScrollViewLeaderboard::AssignLeagueSO(LeaderboardSo, LeaguesSo, leagueIndex);
    InitLeaderboard(onPlayersAssigned);
}

void LeaderboardController::InitLeaderboard(Signal<>& onPlayersAssigned) {
    if (!ScrollViewLeaderboard) {
        Log::Error("The leaderboard has no list");
        return;
    }
    ScrollViewLeaderboard->InitScrollSettings(LeaderboardSo, LeaguesSo, isLeaguesActive, leagueIndex,
                                              onPlayersAssigned);
    // Needs the rows just built, for their height and spacing.
    ScrollViewLeaderboard->InitScrollPosition();
    StartScrollAnimation();
}

void LeaderboardController::PopUpLeaderboard() {
    // A pop-in still running would go on writing over the scale set here.
    KillTweens(&transform());
    if (PlayerSettings::ReducedMotion()) {
        transform().SetLocalScale(Vec3::one());
        return;
    }
    transform().SetLocalScale(Vec3::zero());
    TweenScale(transform(), 1.0f, kPopInSeconds).SetEase(Ease::OutBack);
}

void LeaderboardController::SetJumpStrength(int jumpStrengthIndex) {
    if (ScrollViewLeaderboard) ScrollViewLeaderboard->SetJumpStrength(jumpStrengthIndex);
}

void LeaderboardController::StartScrollAnimation() { StartCoroutine(ScrollAfterBuilding()); }

Routine LeaderboardController::ScrollAfterBuilding() {
    co_await Wait(kScrollDelay);
    ScrollViewLeaderboard->LeaderboardScroll(
        LeaderboardSo, [this] { a_FirstPlaceAction.Raise(); }, [this] { OnComplete.Raise(); });
}

void LeaderboardController::FirstPlaceAction() {
    if (!isLeaguesActive || LeaguesSo.leagues.empty()) {
        // The same key as MainPlayerLeaderboard's playerPlacementString, which is read at the next
        // showing.
        PlayerPrefs::SetInt(placementString, kPlacementAfterTheTop);
        return;
    }
    const int count = static_cast<int>(LeaguesSo.leagues.size());
    // Past the last league it wraps to league 0: with 5 leagues, 3 leads to 4 and 4 to 0.
    const int next = PlayerPrefKeys::CurrentLeague() + 1 >= count ? 0 : PlayerPrefKeys::CurrentLeague() + 1;
    PlayerPrefKeys::SetCurrentLeague(next);
    PlayerPrefs::SetInt(placementString,
                        LeaguesSo.leagues[static_cast<std::size_t>(next)].numberOfPlayers - kPromotedFromBottom);
}

}  // namespace gy
