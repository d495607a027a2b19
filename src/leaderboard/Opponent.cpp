/*
 * Fills one row of the board and moves it. Slide runs two tweens of equal length and ease, one on
 * the row's vertical position and one on its number, so the rank changes as the row moves. Assign
 * and the count both write through ShowPlacement, which keeps placementInt and the text alike.
 */
#include "leaderboard/Opponent.h"

#include <fmt/format.h>

#include <iterator>

#include "leaderboard/FlagImage.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/ValueTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace gy {

void Opponent::Assign(const leaderboard::Player& record, int rank) {
    if (opponentName) opponentName->text = record.name;
    if (flag) flag->Show(record.flag);
    ShowPlacement(rank);
}

void Opponent::ShowInfo(bool shown) {
    if (Transform* info = transform().Find("OpponentInfo")) info->gameObject().SetActive(shown);
}

void Opponent::Slide(float slideAmount, float duration, int playerToSlide, Ease ease) {
    RectTransform* rect = RectTransform::Of(&transform());
    if (!rect) return;
    TweenTo([rect] { return rect->anchoredPosition().y; },
            [rect](float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, y}); },
            rect->anchoredPosition().y + slideAmount, duration)
        .SetEase(ease)
        .SetTarget(rect);
    UpdateOpponentPlacement(duration, playerToSlide, ease);
}

Tween Opponent::UpdateOpponentPlacement(float duration, int playerToSlide, Ease ease) {
    // Counts from the number held now: a row at 2 sliding by 1 ends on 3.
    return TweenTo([this] { return placementInt; }, [this](int value) { ShowPlacement(value); },
                   placementInt + playerToSlide, duration)
        .SetEase(ease)
        .SetTarget(this);
}

void Opponent::ShowPlacement(int value) {
    // Stored even without a text, since the count reads it back.
    placementInt = value;
    if (!placement) return;
    placement->text.clear();
    fmt::format_to(std::back_inserter(placement->text), "#{}", value);
}

}  // namespace gy
