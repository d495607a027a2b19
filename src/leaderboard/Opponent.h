#pragma once

#include "leaderboard/Player.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace gy {

class FlagImage;
class Text;

// One row of the board. Its visible content sits under its child "OpponentInfo", which the player's own
// row hides where it covers the row.
class Opponent : public Component {
public:
    FlagImage* flag = nullptr;
    Text* opponentName = nullptr;
    Text* placement = nullptr;
    int placementInt = 0;

    // The record's name and flag, with `rank` as its number.
    void Assign(const leaderboard::Player& record, int rank);
    void ShowInfo(bool shown);
    // Moves the row by slideAmount while its number counts up by playerToSlide.
    void Slide(float slideAmount, float duration, int playerToSlide, Ease ease);
    Tween UpdateOpponentPlacement(float duration, int playerToSlide, Ease ease);

private:
    void ShowPlacement(int value);
};

}  // namespace gy
