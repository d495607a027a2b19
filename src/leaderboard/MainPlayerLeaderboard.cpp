/*
 * Drives the player's row through a showing: it loads the saved placement, counts the rank down,
 * makes the final move to first place and plays the finish. ResetRow and InitPlayerPlacements come
 * first, then AssignMainPlayer; after that the list's sequence drives the scale-up and the count.
 * playerPlacement is the tweened value itself, so it changes during the climb, and the final jump
 * carries on from where the first count ended. Both ways of ending a climb go through
 * ScrollFinishSequence, which calls the completion callback last.
 */
#include "leaderboard/MainPlayerLeaderboard.h"

#include <fmt/format.h>

#include <iterator>

#include "frame/HapticManager.h"
#include "leaderboard/LeaderboardSO.h"
#include "leaderboard/SpawnStar.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ValueTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace gy {

namespace {
constexpr int kLowestStop = 3;  // the climb itself ends on 3 at best; the final jump makes it 1
constexpr float kRisingLift = 30.0f;
constexpr float kRisingLegSeconds = 0.6f;
constexpr int kRisingLegs = 10;
constexpr float kScaledUp = 1.07f;

Tween MoveY(RectTransform* rect, float to, float duration) {
    return TweenTo([rect] { return rect->anchoredPosition().y; },
                   [rect](float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, y}); }, to, duration)
        .SetTarget(rect);
}
}  // namespace

void MainPlayerLeaderboard::TakeDesignedPlaces() {
    // Read once: the jump to first place leaves the row higher up, and a later reading would take
    // that as its rest.
    if (designTaken_) return;
    designTaken_ = true;
    if (mainPlayerRT) restY_ = mainPlayerRT->anchoredPosition().y;
    if (risingImg) risingRestY_ = risingImg->anchoredPosition().y;
}

void MainPlayerLeaderboard::InitPlayerPlacements(LeaderboardSO& leaderboardSo, int extraPlayers) {
    TakeDesignedPlaces();
    if (!PlayerPrefs::HasKey(playerPlacementString)) {
        // With 100 players and 7 extra rows the first placement is 100 - 3 = 97.
        const int firstPlacement = leaderboardSo.numberOfPlayers - static_cast<int>(extraPlayers * 0.5);
        PlayerPrefs::SetInt(playerPlacementString, firstPlacement);
    }
    playerPlacement = PlayerPrefs::GetInt(playerPlacementString);
    // Near the top the list climbs placement - 3 ranks, so a saved 1 would give a climb of -2.
    if (playerPlacement < kLowestStop) {
        Log::Warning("Saved leaderboard placement {} is below {}; using {}", playerPlacement, kLowestStop, kLowestStop);
        playerPlacement = kLowestStop;
        PlayerPrefs::SetInt(playerPlacementString, playerPlacement);
    }
    leaderboardSo.MainPlayer().placement = playerPlacement;
}

void MainPlayerLeaderboard::AssignMainPlayer(LeaderboardSO& leaderboardSo) {
    leaderboardSo.MainPlayer().placement = playerPlacement;
    // The count starts from this rank, so the first haptic comes with the first rank below it.
    lowestShown_ = playerPlacement;
    ShowRank(playerPlacement);
}

Tween MainPlayerLeaderboard::UpdateMainPlayerPlacement(int deflectedJumpValue, float duration, bool shouldJumpToOne,
                                                       Ease ease) {
    // From 57 a jump of 10 counts to 47; the climb towards first place ends on 3 whatever the
    // jump.
    return CountRank(shouldJumpToOne ? kLowestStop : playerPlacement - deflectedJumpValue, duration, ease);
}

Tween MainPlayerLeaderboard::CountRank(int to, float duration, Ease ease) {
    return TweenTo([this] { return playerPlacement; },
                   [this](int value) {
                       playerPlacement = value;
                       ShowRank(value);
                       // Frames that repeat a rank give no haptic, and a frame that skips several,
                       // say 57 to 54, gives one.
                       if (value < lowestShown_) {
                           lowestShown_ = value;
                           HapticManager::Haptic(HapticType::RigidImpact);
                       }
                   },
                   to, duration)
        .SetEase(ease)
        .SetTarget(this);
}

void MainPlayerLeaderboard::ShowRank(int value) {
    // Written into the text's own buffer: the count runs every frame of the climb.
    if (!rankingTMP) return;
    rankingTMP->text.clear();
    fmt::format_to(std::back_inserter(rankingTMP->text), "#{}", value);
}

void MainPlayerLeaderboard::JumpToFirstPosition(float playerRectDif, int playersToSlide, float firstPlaceDuration,
                                                std::function<void()> onComplete) {
    if (!mainPlayerRT) return;
    Ref<MainPlayerLeaderboard> self(this);
    MoveY(mainPlayerRT, mainPlayerRT->anchoredPosition().y + playerRectDif * static_cast<float>(playersToSlide),
          firstPlaceDuration)
        .SetEase(Ease::Linear)
        .OnComplete([self, onComplete = std::move(onComplete)] {
            if (self) self->StartCoroutine(self->ScrollFinishSequence(onComplete));
        });
    // The climb has left playerPlacement at 3, so sliding 2 rows counts to 1, in step with the
    // move above.
    CountRank(playerPlacement - playersToSlide, firstPlaceDuration, Ease::Linear);
}

Tween MainPlayerLeaderboard::ScaleUpPlayer() {
    Ref<MainPlayerLeaderboard> self(this);
    return TweenScale(transform(), kScaledUp, scaleUpDuration).OnComplete([self] {
        if (self) self->AnimateRisingIcon();
    });
}

Tween MainPlayerLeaderboard::ScaleDownPlayer() {
    return TweenScale(transform(), 1.0f, scaleDownDuration).SetEase(scaleDownCurve);
}

void MainPlayerLeaderboard::AnimateRisingIcon() {
    EnableRisingImg();
    if (!risingImg) return;
    // An even number of legs brings the arrow back to its rest: 10 of 0.6 s, 6 s in all, unless
    // the finish stops it sooner.
    MoveY(risingImg, risingRestY_ + kRisingLift, kRisingLegSeconds).SetLoops(kRisingLegs, LoopType::Yoyo);
}

Routine MainPlayerLeaderboard::ScrollFinishSequence(std::function<void()> onComplete) {
    DisableRisingImg();
    // The stars and the callback wait for the row to shrink back; the callback leads on to the
    // continue button.
    co_await ScaleDownPlayer();
    SpawnStars(starNumber);
    DisableOutline();
    if (onComplete) onComplete();
}

void MainPlayerLeaderboard::SpawnStars(int) {
    // The burst has as many stars as its template has children.
    if (!spawnStar) return;
    GameObject* burst = spawnStar(&transform());
    if (SpawnStar* stars = burst ? burst->GetComponent<SpawnStar>() : nullptr) stars->SpawnStars(mainPlayerRT);
}

void MainPlayerLeaderboard::EnableOutline() {
    if (playerOutline) playerOutline->SetActive(true);
}
void MainPlayerLeaderboard::DisableOutline() {
    if (playerOutline) playerOutline->SetActive(false);
}
void MainPlayerLeaderboard::EnableRisingImg() {
    if (risingImg) risingImg->gameObject().SetActive(true);
}
void MainPlayerLeaderboard::DisableRisingImg() {
    if (!risingImg) return;
    // Stopped before the arrow is put back, or the tween would move it off its rest again.
    KillTweens(risingImg);
    risingImg->SetAnchoredPosition({risingImg->anchoredPosition().x, risingRestY_});
    risingImg->gameObject().SetActive(false);
}

void MainPlayerLeaderboard::ResetRow() {
    TakeDesignedPlaces();
    // A count left over from an earlier showing would overwrite the placement loaded next.
    KillTweens(this);
    KillTweens(&transform());
    transform().SetLocalScale(Vec3::one());
    if (mainPlayerRT) mainPlayerRT->SetAnchoredPosition({mainPlayerRT->anchoredPosition().x, restY_});
    DisableRisingImg();
    DisableOutline();
}

}  // namespace gy
