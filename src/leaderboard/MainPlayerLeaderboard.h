#pragma once

#include <functional>
#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/Tween.h"

namespace gy {

class LeaderboardSO;
class RectTransform;
class Text;

// The player's own row, drawn over the list at the place of the row it starts on. It holds the saved
// placement and counts it down while the list scrolls under it.
class MainPlayerLeaderboard : public Component {
public:
    RectTransform* mainPlayerRT = nullptr;
    Text* rankingTMP = nullptr;
    GameObject* playerOutline = nullptr;
    RectTransform* risingImg = nullptr;
    // Makes a burst of stars (a SpawnStar) under the given parent.
    Templates::Builder spawnStar;
    EaseCurve scaleDownCurve;
    float scaleUpDuration = 0.3f;
    float scaleDownDuration = 0.2f;
    int starNumber = 50;

    // The placement when this showing started.
    int playerPlacement = 0;
    std::string playerPlacementString = "playerPlacement";

    // The saved placement, first saved as numberOfPlayers − ⌊extraPlayers / 2⌋. A saved value below 3 (the
    // climb stops at 3) is raised to 3 with a log line.
    void InitPlayerPlacements(LeaderboardSO& leaderboardSo, int extraPlayers);
    void AssignMainPlayer(LeaderboardSO& leaderboardSo);
    int GetPlayerPlacement() const { return playerPlacement; }

    // Counts the shown rank down by deflectedJumpValue, or to 3 when the climb ends in a jump to first
    // place; a rigid-impact haptic plays on every step the number drops.
    Tween UpdateMainPlayerPlacement(int deflectedJumpValue, float duration, bool shouldJumpToOne, Ease ease);
    void JumpToFirstPosition(float playerRectDif, int playersToSlide, float firstPlaceDuration,
                             std::function<void()> onComplete);
    Tween ScaleUpPlayer();
    Tween ScaleDownPlayer();
    Routine ScrollFinishSequence(std::function<void()> onComplete);
    void AnimateRisingIcon();
    void SpawnStars(int count);
    void EnableOutline();
    void DisableOutline();
    void EnableRisingImg();
    void DisableRisingImg();
    float GetScaleUpDuration() const { return scaleUpDuration; }

    // Back to the row's place and look as designed, for the next showing.
    void ResetRow();

private:
    Tween CountRank(int to, float duration, Ease ease);
    void ShowRank(int value);

    // Where the row and the arrow were designed to rest, taken at the first showing.
    void TakeDesignedPlaces();

    int lowestShown_ = 0;
    bool designTaken_ = false;
    float restY_ = 0.0f;
    float risingRestY_ = 0.0f;
};

}  // namespace gy
