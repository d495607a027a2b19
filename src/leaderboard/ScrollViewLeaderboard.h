#pragma once

#include <functional>
#include <vector>

#include "leaderboard/JumpStrengths.h"
#include "platform/core/Signal.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Sequence.h"

namespace gy {

class LeaderboardSO;
class LeaguesSO;
class MainPlayerLeaderboard;
class Opponent;
class RectTransform;
class VerticalLayoutGroup;

// The scrolling list of the board: it works out this showing's climb, fills the rows around the player
// from the opponent records so the rank numbers run without a gap, and scrolls them under the player's row.
// Row 0 is the lowest-ranked one (drawn at the bottom); the player starts on row ⌊extraPlayers / 2⌋.
class ScrollViewLeaderboard : public Component {
public:
    // Makes one opponent row under the given parent.
    Templates::Builder rowTemplate;
    VerticalLayoutGroup* opponentSection = nullptr;
    RectTransform* opponentSectionRT = nullptr;
    gy::MainPlayerLeaderboard* MainPlayerLeaderboard = nullptr;

    JumpStrengths jumpStrength = JumpStrengths::Default;
    int jumpValue = 0;
    int deflectedJumpValue = 0;
    int totalPlayers = 0;
    int extraPlayers = 7;
    bool shouldJumpToOne = false;
    float duration = 2.5f;
    float firstPlaceDuration = 2.0f;
    float playerRectDif = 0.0f;
    Sequence scrollSequence;

    // Copies the league's climb and size into the board's asset.
    static void AssignLeagueSO(LeaderboardSO& leaderboardSo, const LeaguesSO& leaguesSo, int leagueIndex);
    // 1 is High, −1 Low, anything else Default.
    void SetJumpStrength(int jumpStrengthIndex);
    float AssignJumpStrength() const;
    // jumpValue moved by ⌈jumpValue × r ÷ 100⌉, r being the draw in −20 … 19.
    static int DeflectJump(int jumpValue, int r);

    // The climb, the player's placement and the rows; raises onPlayersAssigned once the rows are filled.
    // leagueIndex is only read with leagues.
    void InitScrollSettings(LeaderboardSO& leaderboardSo, const LeaguesSO& leaguesSo, bool isLeagueActive,
                            int leagueIndex, Signal<>& onPlayersAssigned);
    void CheckShouldJumpToOne();
    void AdjustDuration();
    void AssignPlayers(LeaderboardSO& leaderboardSo, const LeaguesSO& leaguesSo, bool isLeagueActive,
                       int leagueIndex, Signal<>& onPlayersAssigned);
    void AssignOpponents(LeaderboardSO& leaderboardSo, const LeaguesSO& leaguesSo, bool isLeagueActive,
                         int leagueIndex, Signal<>& onPlayersAssigned);
    // The opponent record of row `index`; adjustedPos is the placement modulo the number of records.
    int FindIndexToAssign(int adjustedPos, int index, bool isLeagueActive, const LeaderboardSO& leaderboardSo,
                          const LeaguesSO& leaguesSo, int leagueIndex) const;
    static int ResetPlayerIndex(int index, const LeaderboardSO& leaderboardSo);

    // Places the list so the player's start row sits under the player's row.
    void InitScrollPosition();
    // Starts the scroll and saves the placement it ends on at once.
    void LeaderboardScroll(LeaderboardSO& leaderboardSo, std::function<void()> onFirstPosComplete,
                           std::function<void()> onComplete);
    void ScrollToDestination(std::function<void()> onComplete);
    void ScrollToFirstPlace(std::function<void()> onComplete);
    void AdjustFirstPosition(std::function<void()> onComplete);
    Routine SlideOpponents(int playersToSlide, std::vector<Opponent*> opponentsToSlide);

    // The rows by index, row 0 the lowest ranked.
    const std::vector<Opponent*>& Rows() const { return rows_; }

private:
    void ClearRows();
    void HideRowInfo(int index);
    float ListY() const;
    void ScrollListTo(float y);

    std::vector<Opponent*> rows_;
    bool designTaken_ = false;
    float designedDuration_ = 0.0f;
    float designedY_ = 0.0f;
};

}  // namespace gy
