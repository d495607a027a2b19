/*
 * Builds the leaderboard prompt as a tree of UI objects and connects its components through their
 * public fields. BuildLeaderboard lays a touch-catching backdrop, then a board with title,
 * player's row and opponent list, and finally the button and the hook, while the flags, opponents
 * and leagues come from leaderboard_assets. BuildOpponentRow and BuildStarBurst are not called
 * here: they are handed over as functions, so the list and the player's row can make rows and
 * bursts when they need them. Creation order matters, because the list takes a pointer to the
 * player's row and later siblings draw over earlier ones.
 */
#include "content/LeaderboardBuilder.h"

#include <string>

#include "content/LeaderboardAfterRun.h"
#include "content/LeaderboardAssets.h"
#include "content/UiKit.h"
#include "leaderboard/FlagImage.h"
#include "leaderboard/LeaderboardController.h"
#include "leaderboard/LeaderboardUI.h"
#include "leaderboard/MainPlayerLeaderboard.h"
#include "leaderboard/Opponent.h"
#include "leaderboard/ScrollViewLeaderboard.h"
#include "leaderboard/SpawnStar.h"
#include "leaderboard/TopSectionLeaderboard.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace gy {

using namespace ui_kit;

namespace {

// Seven rows show: the list always has three rows beyond the player's start and destination.
constexpr Vec2 kBoardSize{1000, 1400};
constexpr Vec2 kViewportSize{940, 1040};
// Shared by the viewport and the player's row, so the row starts at the middle of the list. Change
// it for both or the two drift apart.
constexpr float kViewportOffset = -90.0f;
constexpr float kRowWidth = 900.0f;
constexpr float kRowHeight = 136.0f;
// Seven rows of 136 and six gaps of 14 take 952 + 84 = 1036, which just fits the viewport's height
// of 1040.
constexpr float kRowSpacing = 14.0f;
constexpr int kStars = 14;
constexpr Color kBackdrop = Color::Hex(0x14203A, 0.94f);
constexpr Color kListBack = Color::Hex(0xE9EDF4);
constexpr Color kRising = Color::Hex(0x3CC46E);

// The rank, the flag and the name across a row; the row's own colour is its parent's.
struct RowParts {
    Text* rank;
    FlagImage* flag;
    Text* name;
};

// Shared by opponent rows and the player's row. The three parts are anchored to the left edge of
// `into`, so their offsets hold for both row widths, 900 and 940.
RowParts BuildRowParts(RectTransform* into, Color ink) {
    Text* rank = Label(Place("Rank", into, {0.0f, 0.5f}, {210, 110}, {125, 0}), "#0", 62, ink);
    rank->bestFit = true;
    RectTransform* flagAt = Place("Flag", into, {0.0f, 0.5f}, {120, 80}, {300, 0});
    Panel(flagAt, kInk)->raycastTarget = false;  // a thin frame around the stripes
    // 112 × 72 inside 120 × 80 leaves 4 units of the dark panel showing on each side.
    RectTransform* stripesAt = Place("Stripes", flagAt, {0.5f, 0.5f}, {112, 72});
    auto* flag = stripesAt->gameObject().AddComponent<FlagImage>();
    // The array in FlagImage decides how many stripes are made. Each starts as a white panel
    // filling the whole area, and the flag keeps the pointers.
    for (std::size_t i = 0; i < flag->stripes.size(); ++i) {
        flag->stripes[i] = Panel(Fill("Stripe", stripesAt), Color::white());
        flag->stripes[i]->raycastTarget = false;
    }
    Text* name = Label(Place("Name", into, {0.0f, 0.5f}, {500, 110}, {640, 0}), "", 58, ink);
    name->alignment = Alignment::MiddleLeft;
    name->bestFit = true;
    name->minFontSize = 36;
    return {rank, flag, name};
}

// Takes just a parent because it serves as the list's rowTemplate. The row comes back with the
// placeholder rank "#0" and an empty name, and its Opponent component holds the parts to fill in.
GameObject* BuildOpponentRow(Transform* parent) {
    RectTransform* row = Place("Opponent", parent, {0.5f, 1.0f}, {kRowWidth, kRowHeight});
    Panel(row, kPanel, 34)->raycastTarget = false;
    RowParts parts = BuildRowParts(Fill("OpponentInfo", row), kInk);
    auto* opponent = row->gameObject().AddComponent<Opponent>();
    opponent->placement = parts.rank;
    opponent->flag = parts.flag;
    opponent->opponentName = parts.name;
    return &row->gameObject();
}

GameObject* BuildStarBurst(Transform* parent) {
    RectTransform* burst = Place("SpawnStar", parent, {0.5f, 0.5f}, {10, 10});
    for (int i = 0; i < kStars; ++i) {
        // Of the 14 stars, 0, 3, 6, 9 and 12 are large, and 0, 4, 8 and 12 are white. The two
        // steps differ so that size and colour do not go together: only 0 and 12 are both.
        const float size = i % 3 == 0 ? 96.0f : 64.0f;
        RectTransform* star = Place("Star", burst, {0.5f, 0.5f}, {size, size});
        Label(star, "\u2605", size, i % 4 == 0 ? Color::white() : kGold);
    }
    burst->gameObject().AddComponent<SpawnStar>();
    return &burst->gameObject();
}

MainPlayerLeaderboard* BuildPlayerRow(RectTransform* board) {
    const Vec2 size{kRowWidth + 40, kRowHeight + 14};
    // A child of the board rather than of the viewport, so the list's RectMask does not clip it.
    // At 940 × 150 it also covers an opponent row of 900 × 136.
    RectTransform* row = Place("MainPlayer", board, {0.5f, 0.5f}, size, {0, kViewportOffset});
    auto* player = row->gameObject().AddComponent<MainPlayerLeaderboard>();
    player->mainPlayerRT = row;
    // 24 units larger than the row in both directions, which leaves a 12-unit gold rim. It is made
    // before the body so that the body draws over its middle.
    RectTransform* outline = Place("Outline", row, {0.5f, 0.5f}, {kRowWidth + 64, kRowHeight + 38});
    Panel(outline, kGold, 50)->raycastTarget = false;
    outline->gameObject().SetActive(false);
    player->playerOutline = &outline->gameObject();
    RectTransform* body = Fill("Body", row);
    Panel(body, kAccent, 40)->raycastTarget = false;
    RowParts parts = BuildRowParts(body, Color::white());
    parts.flag->Show(leaderboard_assets::PlayerFlag());
    parts.name->text = "YOU";
    player->rankingTMP = parts.rank;
    RectTransform* arrow = Place("Rising", row, {1.0f, 0.5f}, {90, 110}, {-70, 0});
    Label(arrow, "\u25B2", 80, kRising);
    arrow->gameObject().SetActive(false);
    player->risingImg = arrow;
    // Hands over the function itself; a burst is built when it is called, under the parent the
    // caller passes.
    player->spawnStar = BuildStarBurst;
    // Grows from 0 to 1.08 over the first 70 % and then settles back to 1, a small overshoot. The
    // keys are joined by straight lines, so at 0.35 the value is 0.54.
    player->scaleDownCurve = EaseCurve::Linear({{0.0f, 0.0f}, {0.7f, 1.08f}, {1.0f, 1.0f}});
    return player;
}

ScrollViewLeaderboard* BuildList(RectTransform* board, MainPlayerLeaderboard* player) {
    RectTransform* viewport = Place("ScrollView", board, {0.5f, 0.5f}, kViewportSize, {0, kViewportOffset});
    Panel(viewport, kListBack, 40)->raycastTarget = false;
    viewport->gameObject().AddComponent<RectMask>();
    // Starts with no height; fitHeightToChildren below gives it the height of its rows and gaps.
    // The mask on the viewport cuts off whatever reaches beyond it.
    RectTransform* list = Place("OpponentSection", viewport, {0.5f, 0.5f}, {kRowWidth, 0});
    auto* stack = list->gameObject().AddComponent<VerticalLayoutGroup>();
    stack->spacing = kRowSpacing;
    stack->childAlignment = Alignment::UpperCenter;
    stack->fitHeightToChildren = true;
    auto* scroll = viewport->gameObject().AddComponent<ScrollViewLeaderboard>();
    scroll->rowTemplate = BuildOpponentRow;
    scroll->opponentSection = stack;
    scroll->opponentSectionRT = list;
    scroll->MainPlayerLeaderboard = player;
    return scroll;
}

}  // namespace

LeaderboardUI* BuildLeaderboard(Transform* canvas) {
    RectTransform* screen = Fill("LeaderboardUI", canvas);
    RectTransform* backdrop = Fill("Background", screen);
    Panel(backdrop, kBackdrop);  // takes the touches meant for the game beneath

    RectTransform* board = Place("Board", screen, {0.5f, 0.5f}, kBoardSize, {0, 90});
    auto* controller = board->gameObject().AddComponent<LeaderboardController>();
    controller->isLeaguesActive = leaderboard_assets::kLeaguesActive;
    controller->LeaderboardSo = leaderboard_assets::Opponents();
    controller->LeaguesSo = leaderboard_assets::Leagues();

    RectTransform* top = Place("TopSection", board, {0.5f, 1.0f}, {940, 190}, {0, -95});
    Panel(top, kAccent, 60)->raycastTarget = false;
    auto* title = top->gameObject().AddComponent<TopSectionLeaderboard>();
    title->titleTxt = Label(Place("Title", top, {0.5f, 0.5f}, {880, 150}), "LEADERBOARD", 90);
    title->titleTxt->bestFit = true;
    controller->TopSectionLeaderboard = title;

    // Made before the list because BuildList needs the pointer. That also makes it an earlier
    // sibling than the viewport, so the list would cover it without the reordering below.
    MainPlayerLeaderboard* player = BuildPlayerRow(board);
    controller->ScrollViewLeaderboard = BuildList(board, player);
    player->transform().SetAsLastSibling();  // drawn over the list

    // High enough to stay clear of the banner ad.
    Button* proceed = PillButton("Continue", screen, {0.5f, 0.0f}, {640, 180}, {0, 430}, "CONTINUE", kGood);

    auto* prompt = screen->gameObject().AddComponent<LeaderboardUI>();
    prompt->background = &backdrop->gameObject();
    prompt->leaderboardController = controller;
    prompt->continueBtn = proceed;
    prompt->continueBtnImage = RectTransform::Of(&proceed->transform());

    // Sits beside the screen under the canvas, not inside it, so switching the screen off does not
    // switch the hook off.
    GameObject* hook = GameObject::CreateWith<RectTransform>("LeaderboardAfterRun", canvas);
    auto* afterRun = hook->AddComponent<LeaderboardAfterRun>();
    afterRun->leaderboard = prompt;
    return prompt;
}

}  // namespace gy
