#pragma once

#include <string_view>

#include "leaderboard/LeaderboardSO.h"
#include "leaderboard/LeaguesSO.h"
#include "platform/core/Signal.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace gy {

class ScrollViewLeaderboard;
class TopSectionLeaderboard;

// The board: works out this showing from the saved placement and league, fills and pops in the list,
// runs the climb and, at first place, promotes the player (or sends them to the back of a board without
// leagues). Its own object is the board that pops in.
class LeaderboardController : public Component {
public:
    bool isLeaguesActive = false;
    gy::TopSectionLeaderboard* TopSectionLeaderboard = nullptr;
    gy::ScrollViewLeaderboard* ScrollViewLeaderboard = nullptr;
    LeaguesSO LeaguesSo;
    LeaderboardSO LeaderboardSo;
    int leagueIndex = 0;
    static constexpr std::string_view placementString = "playerPlacement";

    // Raised when the whole climb has ended.
    Signal<> OnComplete;
    Signal<> OnPlayersAssigned;
    Signal<> a_FirstPlaceAction;

    void StartLeaderboardAction();
    void UseLeagueSystem(Signal<>& onPlayersAssigned);
    void UseLeaderBoardSystem(Signal<>& onPlayersAssigned);
    // The saved league, brought into the list of leagues with a log line when it lies outside.
    void InitLeagues(Signal<>& onPlayersAssigned);
    void InitLeaderboard(Signal<>& onPlayersAssigned);
    void PopUpLeaderboard();
    void SetJumpStrength(int jumpStrengthIndex);
    void StartScrollAnimation();
    void FirstPlaceAction();

private:
    Routine ScrollAfterBuilding();

    bool wired_ = false;
};

}  // namespace gy
