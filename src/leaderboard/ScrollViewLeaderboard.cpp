/*
 * Builds the rows around the player's rank and scrolls them under the player's row, which stays
 * put until the final jump and so seems to climb. InitScrollSettings works out the jump, the row
 * count and the time, and builds the rows; InitScrollPosition then brings the starting row under
 * the player, and LeaderboardScroll plays the sequence. They must run in that order, as the later
 * ones use members the earlier ones set. Row 0 is the bottom one.
 */
#include "leaderboard/ScrollViewLeaderboard.h"

#include <cmath>

#include "leaderboard/LeaderboardSO.h"
#include "leaderboard/LeaguesSO.h"
#include "leaderboard/MainPlayerLeaderboard.h"
#include "leaderboard/Opponent.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/ValueTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace gy {

namespace {
constexpr int kDeviationFrom = -20;  // per cent of the jump, the upper bound exclusive
constexpr int kDeviationTo = 20;
constexpr int kClimbStop = 3;  // a climb into the top three stops on 3, then jumps to 1
constexpr int kFinalJumpRows = 2;
constexpr int kShortClimb = 9;  // climbs up to this are sped up in proportion
constexpr float kScrollLead = 0.3f;

// Any position into [0, count); for rows the configuration lets run past the records.
int WrapInto(int position, int count) { return ((position % count) + count) % count; }
}  // namespace

void ScrollViewLeaderboard::AssignLeagueSO(LeaderboardSO& leaderboardSo, const LeaguesSO& leaguesSo, int leagueIndex) {
    if (leagueIndex < 0 || leagueIndex >= static_cast<int>(leaguesSo.leagues.size())) return;
    const League& league = leaguesSo.leagues[static_cast<std::size_t>(leagueIndex)];
    leaderboardSo.jumpNumber = league.jumpNumber;
    leaderboardSo.numberOfPlayers = league.numberOfPlayers;
}

void ScrollViewLeaderboard::SetJumpStrength(int jumpStrengthIndex) {
    // The argument is -1, 0 or 1, not the enum's own value: 2 would give Default.
    jumpStrength = jumpStrengthIndex == 1 ? JumpStrengths::High
                   : jumpStrengthIndex == -1 ? JumpStrengths::Low
                                             : JumpStrengths::Default;
}

float ScrollViewLeaderboard::AssignJumpStrength() const {
    switch (jumpStrength) {
        case JumpStrengths::Low: return 0.5f;
        case JumpStrengths::High: return 1.5f;
        default: return 1.0f;
    }
}

int ScrollViewLeaderboard::DeflectJump(int jumpValue, int r) {
    // Rounded towards the larger jump: for 10, an r of -20 gives 8, -5 gives 10 and 19 gives 12.
    return jumpValue + static_cast<int>(std::ceil(static_cast<float>(jumpValue * r) / 100.0f));
}

void ScrollViewLeaderboard::InitScrollSettings(LeaderboardSO& leaderboardSo, const LeaguesSO& leaguesSo,
                                               bool isLeagueActive, int leagueIndex, Signal<>& onPlayersAssigned) {
    // Taken once, because AdjustDuration shortens the time and the climb leaves the list
    // elsewhere.
    if (!designTaken_) {
        designTaken_ = true;
        designedDuration_ = duration;
        designedY_ = ListY();
    }
    // Every showing starts from the designed climb time and place.
    duration = designedDuration_;
    ScrollListTo(designedY_);
    // The final jump of an earlier showing switched the layout off; the new rows need it to stack.
    if (opponentSection) opponentSection->SetEnabled(true);

    jumpValue = std::max(0, static_cast<int>(AssignJumpStrength() * static_cast<float>(leaderboardSo.jumpNumber)));
    deflectedJumpValue = DeflectJump(jumpValue, Random::Range(kDeviationFrom, kDeviationTo));
    totalPlayers = deflectedJumpValue + extraPlayers;
    if (!MainPlayerLeaderboard) {
        Log::Error("The leaderboard's list has no player row");
        return;
    }
    MainPlayerLeaderboard->ResetRow();
    // The placement must be loaded before the jump is cut to it, and the jump settled before the
    // time and the row count are used.
    MainPlayerLeaderboard->InitPlayerPlacements(leaderboardSo, extraPlayers);
    CheckShouldJumpToOne();
    AdjustDuration();
    AssignPlayers(leaderboardSo, leaguesSo, isLeagueActive, leagueIndex, onPlayersAssigned);
}

void ScrollViewLeaderboard::CheckShouldJumpToOne() {
    const int placement = MainPlayerLeaderboard->playerPlacement;
    // At placement 12 a jump of 10 is cut to 9, ending on 3; at 13 the same jump lands on 3 by
    // itself and also goes on to first place.
    shouldJumpToOne = deflectedJumpValue >= placement - kClimbStop;
    if (!shouldJumpToOne) return;
    deflectedJumpValue = placement - kClimbStop;
    // One row fewer than jump plus extra: with 7 extra rows, placement 12 gives 15, and the last
    // row falls on the first record.
    totalPlayers = placement + extraPlayers - (kClimbStop + 1);
}

void ScrollViewLeaderboard::AdjustDuration() {
    // A climb of 5 takes half the designed time, and one of 0 takes none.
    if (deflectedJumpValue <= kShortClimb) duration = duration * static_cast<float>(deflectedJumpValue) / 10.0f;
}

void ScrollViewLeaderboard::AssignPlayers(LeaderboardSO& leaderboardSo, const LeaguesSO& leaguesSo,
                                          bool isLeagueActive, int leagueIndex, Signal<>& onPlayersAssigned) {
    MainPlayerLeaderboard->AssignMainPlayer(leaderboardSo);
    AssignOpponents(leaderboardSo, leaguesSo, isLeagueActive, leagueIndex, onPlayersAssigned);
}

void ScrollViewLeaderboard::AssignOpponents(LeaderboardSO& leaderboardSo, const LeaguesSO& leaguesSo,
                                            bool isLeagueActive, int leagueIndex, Signal<>& onPlayersAssigned) {
    ClearRows();
    const int count = static_cast<int>(leaderboardSo.players.size());
    if (count == 0) Log::Error("The leaderboard has no opponents to show");
    const int placement = MainPlayerLeaderboard->playerPlacement;
    const int page = count > 0 ? count * (placement / count) : 0;
    for (int index = 0; count > 0 && rowTemplate && index < totalPlayers; ++index) {
        GameObject* made = rowTemplate(opponentSectionRT ? static_cast<Transform*>(opponentSectionRT) : &transform());
        Opponent* row = made ? made->GetComponent<Opponent>() : nullptr;
        if (!row) break;
        // The lowest ranks at the bottom: each new row goes above the ones before it.
        made->transform().SetAsFirstSibling();
        const int record =
            FindIndexToAssign(placement % count, index, isLeagueActive, leaderboardSo, leaguesSo, leagueIndex);
        // In a league the name and flag come from a shifted record, while the number comes from
        // the player's unshifted placement.
        const int shownAt = isLeagueActive ? WrapInto(placement - index - 1 + extraPlayers / 2, count) : record;
        row->Assign(leaderboardSo.players[static_cast<std::size_t>(record)],
                    leaderboardSo.players[static_cast<std::size_t>(shownAt)].placement + page);
        rows_.push_back(row);
    }
    // Raised even when no row was made, so the board still pops in.
    onPlayersAssigned.Raise();
}

int ScrollViewLeaderboard::FindIndexToAssign(int adjustedPos, int index, bool isLeagueActive,
                                             const LeaderboardSO& leaderboardSo, const LeaguesSO& leaguesSo,
                                             int leagueIndex) const {
    const int count = static_cast<int>(leaderboardSo.players.size());
    const int half = static_cast<int>(extraPlayers * 0.5);
    // Row extraPlayers / 2 gets the player's own place, counted from 0: adjustedPos 50 and half 3
    // give 49 for row 3.
    int position = adjustedPos - index - 1 + half;
    if (isLeagueActive) {
        int below = 0;
        for (int i = 0; i < leagueIndex && i < static_cast<int>(leaguesSo.leagues.size()); ++i) {
            below += leaguesSo.leagues[static_cast<std::size_t>(i)].numberOfPlayers;
        }
        // A higher league starts further along the shared records: after leagues of 30 and 40,
        // position 49 becomes 119, which is 19 of 100 records.
        position = (position + below) % count;
    }
    return WrapInto(ResetPlayerIndex(position, leaderboardSo), count);
}

int ScrollViewLeaderboard::ResetPlayerIndex(int index, const LeaderboardSO& leaderboardSo) {
    return index < 0 ? index + static_cast<int>(leaderboardSo.players.size()) : index;
}

void ScrollViewLeaderboard::InitScrollPosition() {
    if (!opponentSectionRT) return;
    const int rows = opponentSectionRT->childCount();
    if (rows > 0) {
        const RectTransform* sample = RectTransform::Of(opponentSectionRT->GetChild(rows > 1 ? 1 : 0));
        // The distance from one row to the next, gap included; the scroll and the final jump are
        // measured in it.
        playerRectDif = (sample ? sample->rect().height : 0.0f) + (opponentSection ? opponentSection->spacing : 0.0f);
    }
    // Rows between the list's middle and the player's starting row: 17 rows with 7 extra give 8 -
    // 3 = 5.
    float k = static_cast<float>(totalPlayers / 2 - extraPlayers / 2);
    // With an even count the middle lies between two rows, so 16 rows give 4.5.
    if (totalPlayers % 2 == 0) k -= 0.5f;
    ScrollListTo(k * playerRectDif - ListY());
}

void ScrollViewLeaderboard::LeaderboardScroll(LeaderboardSO& leaderboardSo, std::function<void()> onFirstPosComplete,
                                              std::function<void()> onComplete) {
    if (!MainPlayerLeaderboard) return;
    scrollSequence = Sequence::Create();
    HideRowInfo(static_cast<int>(extraPlayers * 0.5));
    ::gy::MainPlayerLeaderboard* player = MainPlayerLeaderboard;
    scrollSequence.Append(player->ScaleUpPlayer());
    scrollSequence.AppendCallback([player] { player->EnableOutline(); });
    if (shouldJumpToOne) {
        ScrollToFirstPlace([onFirstPosComplete = std::move(onFirstPosComplete), onComplete = std::move(onComplete)] {
            // The first-place handler goes before the completion, so the promotion is saved by the
            // time the continue button comes.
            if (onFirstPosComplete) onFirstPosComplete();
            if (onComplete) onComplete();
        });
    } else {
        ScrollToDestination(std::move(onComplete));
    }
    // Saved before anything moves, so leaving mid-climb keeps it.
    leaderboardSo.MainPlayer().placement -= deflectedJumpValue;
    // From 57 a jump of 10 saves 47. A climb to the top saves 3 here, replaced when first place is
    // reached; left before that, the next showing starts on 3 with a climb of 0 and goes on to the
    // final jump.
    PlayerPrefs::SetInt(player->playerPlacementString, leaderboardSo.MainPlayer().placement);
}

void ScrollViewLeaderboard::ScrollToDestination(std::function<void()> onComplete) {
    // The row the player ends on: 17 rows with 7 extra give 13, ten above the starting row 3.
    HideRowInfo(totalPlayers - static_cast<int>(std::ceil(extraPlayers * 0.5)));
    ::gy::MainPlayerLeaderboard* player = MainPlayerLeaderboard;
    const float at = player->GetScaleUpDuration() + kScrollLead;
    // Rank and list share start, length and ease, so the number keeps pace with the rows passing.
    scrollSequence.Insert(at, player->UpdateMainPlayerPlacement(deflectedJumpValue, duration, false, Ease::OutQuart));
    RectTransform* list = opponentSectionRT;
    if (list) {
        // The target is read now, while the sequence is built: a list standing 5 rows up ends 5
        // rows down, 10 rows in all.
        scrollSequence.Insert(at, TweenTo([this] { return ListY(); }, [this](float y) { ScrollListTo(y); }, -ListY(),
                                          duration)
                                      .SetEase(Ease::OutQuart)
                                      .SetTarget(list));
    }
    scrollSequence.AppendCallback([player, onComplete = std::move(onComplete)] {
        player->StartCoroutine(player->ScrollFinishSequence(onComplete));
    });
}

void ScrollViewLeaderboard::ScrollToFirstPlace(std::function<void()> onComplete) {
    // The row the climb stops on, emptied so the next one can slide into its place: of 15 rows,
    // row 12.
    HideRowInfo(totalPlayers - kClimbStop);
    ::gy::MainPlayerLeaderboard* player = MainPlayerLeaderboard;
    const float at = player->GetScaleUpDuration() + kScrollLead;
    scrollSequence.Insert(at, player->UpdateMainPlayerPlacement(deflectedJumpValue, duration, true, Ease::OutQuart));
    RectTransform* list = opponentSectionRT;
    if (list) {
        // One row further than the mirrored place, because there is one row fewer than jump plus
        // extra: from 4 up to 5 down makes the 9 ranks from 12 to 3.
        scrollSequence.Insert(at, TweenTo([this] { return ListY(); }, [this](float y) { ScrollListTo(y); },
                                          -ListY() - playerRectDif, duration)
                                      .SetEase(Ease::OutQuart)
                                      .SetTarget(list));
    }
    Ref<ScrollViewLeaderboard> self(this);
    scrollSequence.AppendCallback([self, onComplete = std::move(onComplete)] {
        if (self) self->AdjustFirstPosition(onComplete);
    });
}

void ScrollViewLeaderboard::AdjustFirstPosition(std::function<void()> onComplete) {
    // The rows move on their own from here.
    if (opponentSection) opponentSection->SetEnabled(false);
    MainPlayerLeaderboard->JumpToFirstPosition(playerRectDif, kFinalJumpRows, firstPlaceDuration,
                                               std::move(onComplete));
    std::vector<Opponent*> jumpedOver;
    // The two rows next above the player, the nearer one first: of 15 rows, 13 and then 14.
    for (int index = totalPlayers - kFinalJumpRows; index < totalPlayers; ++index) {
        if (index < 0 || index >= static_cast<int>(rows_.size())) continue;
        Opponent* row = rows_[static_cast<std::size_t>(index)];
        // Drawn over the rows they slide onto; the list no longer stacks by order.
        row->transform().SetAsLastSibling();
        jumpedOver.push_back(row);
    }
    StartCoroutine(SlideOpponents(1, std::move(jumpedOver)));
}

Routine ScrollViewLeaderboard::SlideOpponents(int playersToSlide, std::vector<Opponent*> opponentsToSlide) {
    const float half = firstPlaceDuration / 2.0f;
    for (Opponent* opponent : opponentsToSlide) {
        // One row slides after the other, half the time for each, so both together last as long as
        // the player's move of two rows.
        opponent->Slide(-playerRectDif * static_cast<float>(playersToSlide), half, playersToSlide, Ease::Linear);
        co_await Wait(half);
    }
}

void ScrollViewLeaderboard::ClearRows() {
    for (Opponent* row : rows_) {
        // Detached at once, so InitScrollPosition does not count or measure old rows among the
        // new.
        row->transform().SetParent(nullptr);
        Destroy(&row->gameObject());
    }
    rows_.clear();
}

void ScrollViewLeaderboard::HideRowInfo(int index) {
    if (index >= 0 && index < static_cast<int>(rows_.size())) rows_[static_cast<std::size_t>(index)]->ShowInfo(false);
}

float ScrollViewLeaderboard::ListY() const {
    return opponentSectionRT ? opponentSectionRT->anchoredPosition().y : 0.0f;
}

void ScrollViewLeaderboard::ScrollListTo(float y) {
    if (opponentSectionRT) opponentSectionRT->SetAnchoredPosition({opponentSectionRT->anchoredPosition().x, y});
}

}  // namespace gy
