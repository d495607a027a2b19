#include "content/HudBuilder.h"

#include <string>

#include "content/LeaderboardBuilder.h"
#include "tutorial/FtueUI.h"
#include "tutorial/PathFtue.h"
#include "content/PromptBuilder.h"
#include "content/SettingsPanelBuilder.h"
#include "content/StoreBuilder.h"
#include "content/UiKit.h"
#include "frame/ObjectPooler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/CurrencyUI.h"
#include "ui/InGameUI.h"
#include "ui/LevelUI.h"
#include "ui/MoneyIconAnimations.h"
#include "ui/MoneyIconGroup.h"
#include "ui/OVRScreenFade.h"
#include "ui/SaveFailureNotice.h"
#include "ui/ShopButton.h"
#include "ui/TapFeedback.h"
#include "ui/TapFeedbackController.h"
#include "ui/UIManager.h"
#include "ui/WarningIcon.h"

namespace gy {

using namespace ui_kit;

namespace {

constexpr float kTopRow = -150.0f;  // below the phone's status bar
constexpr float kTopBarHeight = 240.0f;  // the status bar and the row of money and store under it

GameObject* BuildMoneyIcon(Transform* parent) {
    RectTransform* coin = Place("MoneyIcon", parent, {0.5f, 0.5f}, {110, 110});
    Circle(coin, kGold)->raycastTarget = false;
    Label(Fill("Dollar", coin), "$", 70, Color::Hex(0x8A5A00));
    return &coin->gameObject();
}

GameObject* BuildTapRing(Transform* parent) {
    RectTransform* ring = Place("TapRing", parent, {0.5f, 0.5f}, {300, 300});
    Image* image = ring->gameObject().AddComponent<Image>();
    image->shape = Image::Shape::Ring;
    image->ringThickness = 18.0f;
    image->raycastTarget = false;
    ring->gameObject().AddComponent<TapFeedback>();
    return &ring->gameObject();
}

GameObject* BuildLevelEntry(Transform* parent) {
    RectTransform* row = Place("LevelUI", parent, {0.5f, 1.0f}, {900, 190});
    Panel(row, kPanel, 50);
    row->gameObject().AddComponent<Button>();
    RectTransform* number = Place("Number", row, {0.0f, 0.5f}, {260, 150}, {170, 0});
    Label(number, "", 90, kInk);
    RectTransform* holder = Place("StatusHolder", row, {1.0f, 0.5f}, {380, 130}, {-230, 0});
    auto status = [holder](const char* name, const char* text, Color color) {
        RectTransform* panel = Fill(name, holder);
        Panel(panel, color, 65)->raycastTarget = false;
        Label(Fill("Label", panel), text, 58);
    };
    status("SuccessPanel", "DONE \u2713", kGood);
    status("CurrentLevelPanel", "PLAY \u25B6", kAccent);
    status("LockedPanel", "LOCKED", kMuted);
    row->gameObject().AddComponent<LevelUI>();
    row->gameObject().SetActive(false);
    return &row->gameObject();
}

// A dimmed full-screen end panel with a card, a title and one button.
void BuildEndPanel(Transform* hud, const char* name, const std::string& title, Color color, const char* action) {
    RectTransform* screen = Fill(name, hud);
    Panel(screen, kDim);
    RectTransform* card = Place("Card", screen, {0.5f, 0.5f}, {900, 700});
    Panel(card, kPanel, 70);
    Label(Place("Title", card, {0.5f, 1.0f}, {800, 160}, {0, -170}), title, 100, color);
    PillButton("Button", card, {0.5f, 0.0f}, {620, 170}, {0, 170}, action, color);
}

void BuildMoneyCounter(Transform* hud) {
    RectTransform* pill = Place("CurrencyUI", hud, {0.0f, 1.0f}, {430, 130}, {265, kTopRow});
    Panel(pill, kInk.WithAlpha(0.85f), 65);
    RectTransform* icon = Place("Icon", pill, {0.0f, 0.5f}, {110, 110}, {65, 0});
    Circle(icon, kGold);
    Label(Fill("Dollar", icon), "$", 70, Color::Hex(0x8A5A00));
    RectTransform* amount = Place("PlayerMoney", pill, {0.0f, 0.5f}, {290, 110}, {270, 0});
    Label(amount, "", 72)->alignment = Alignment::MiddleLeft;

    RectTransform* burst = Fill("MoneyIconGroup", pill);
    auto* group = burst->gameObject().AddComponent<MoneyIconGroup>();
    group->target = icon;
    const Vec2 slots[] = {{-0.1f, -2.0f}, {0.9f, -3.2f}, {1.8f, -1.5f}, {0.3f, -4.5f}, {1.4f, -5.5f}, {0.0f, -7.0f}};
    for (Vec2 slot : slots) {
        RectTransform* place = Place("Slot", burst, {0.5f, 0.5f}, {110, 110}, slot * 300.0f);
        place->gameObject().AddComponent<MoneyIconAnimations>();
        place->gameObject().SetActive(false);
    }
    auto* counter = pill->gameObject().AddComponent<CurrencyUI>();
    counter->target = icon;
}

void BuildTapToStart(Transform* hud) {
    RectTransform* overlay = Fill("FullscreenTapToStart", hud);
    // Clear but on top of the joystick, so the first touch starts the level and steers nothing.
    Panel(overlay, Color::clear());
    RectTransform* hint = Place("Hint", overlay, {0.5f, 0.3f}, {760, 190});
    Panel(hint, kInk.WithAlpha(0.8f), 95)->raycastTarget = false;
    PillLabel(hint, "TAP TO START", 88);
}

void BuildDragToMove(Transform* hud) {
    RectTransform* panel = Fill("FullscreenDragToMove", hud);
    Panel(panel, Color::clear());
    RectTransform* hint = Place("Hint", panel, {0.5f, 0.3f}, {820, 190});
    Panel(hint, kAccent, 95)->raycastTarget = false;
    PillLabel(hint, "\u2190  DRAG TO MOVE  \u2192", 80);
    panel->gameObject().SetActive(false);
}

void BuildJoystick(Transform* hud) {
    // The finger may land anywhere below the top bar; the stick appears where it does.
    RectTransform* area = Fill("Variable Joystick", hud);
    area->SetPivot({0.5f, 0.0f});
    area->SetSizeDelta({0.0f, -kTopBarHeight});
    Panel(area, Color::clear());
    auto* joystick = area->gameObject().AddComponent<Joystick>();
    joystick->background = Place("Background", area, {0.5f, 0.5f}, {380, 380});
    Circle(joystick->background, Color::white().WithAlpha(0.35f))->raycastTarget = false;
    joystick->handle = Place("Handle", joystick->background, {0.5f, 0.5f}, {160, 160});
    Circle(joystick->handle, Color::white().WithAlpha(0.9f))->raycastTarget = false;
}

// A hand that glides between two spots of `hint` and presses on both, for as long as the hint is shown.
void BuildHand(RectTransform* hint, Vec2 from, Vec2 to) {
    auto* path = hint->gameObject().AddComponent<PathFtue>();
    for (const Vec2 at : {from, to}) {
        RectTransform* spot = Place("Spot", hint, {0.5f, 0.5f}, {10, 10}, at);
        path->points.push_back({true, &spot->gameObject(), 700.0f, {}});
    }
    path->isLooped = true;
    // White with a dark edge, so it reads over the pale floor and the white car alike.
    RectTransform* hand = Place("Hand", hint, {0.5f, 0.5f}, {150, 150}, from);
    Panel(Place("FingerEdge", hand, {0.5f, 1.0f}, {66, 130}, {0, 20}), kInk, 33)->raycastTarget = false;
    Circle(Place("PalmEdge", hand, {0.5f, 0.5f}, {150, 150}), kInk)->raycastTarget = false;
    Panel(Place("Finger", hand, {0.5f, 1.0f}, {46, 110}, {0, 20}), Color::white(), 23)->raycastTarget = false;
    Circle(Place("Palm", hand, {0.5f, 0.5f}, {130, 130}), Color::white())->raycastTarget = false;
    path->handT = hand;
}

// A caption bubble with a hand showing the gesture; decoration only, it never takes touches.
void BuildGestureHint(Transform* parent, const char* name, Vec2 anchor, const std::string& caption, Vec2 from,
                      Vec2 to) {
    RectTransform* hint = Place(name, parent, anchor, {760, 420});
    RectTransform* bubble = Place("Bubble", hint, {0.5f, 1.0f}, {760, 150}, {0, -75});
    Panel(bubble, Color::white().WithAlpha(0.9f), 75)->raycastTarget = false;
    PillLabel(bubble, caption, 62, kInk);
    BuildHand(hint, from, to);
    hint->gameObject().SetActive(false);
}

// The tutorial's hand hints: how to drive, how to drag from one place to another, and how to steer a run.
void BuildFtueHint(Transform* parent) {
    RectTransform* hints = Fill("FtueUI", parent);
    BuildGestureHint(hints, "JoystickFtue", {0.5f, 0.22f}, "Hold and drag to drive", {0, -60}, {0, 60});
    BuildGestureHint(hints, "PathDragDropFtue", {0.5f, 0.35f}, "Drag it over there", {-250, -80}, {250, -80});
    BuildGestureHint(hints, "DragFtue", {0.5f, 0.45f}, "Drag to steer the stack", {-220, -80}, {220, -80});
    hints->gameObject().AddComponent<FtueUI>();
}

void BuildStoreButton(Transform* hud) {
    Button* store = PillButton("StoreButton", hud, {1.0f, 1.0f}, {300, 130}, {-200, kTopRow}, "STORE", kAccent);
    RectTransform* badge = Place("Badge", &store->transform(), {1.0f, 1.0f}, {70, 70}, {-15, -10});
    Circle(badge, kBad)->raycastTarget = false;
    Label(Fill("Mark", badge), "!", 50);
    badge->gameObject().AddComponent<WarningIcon>();
    store->gameObject().AddComponent<ShopButton>();
}

// A banner under the top row, shown a few seconds when saving starts to fail; it never takes touches.
void BuildSaveFailureNotice(Transform* canvas) {
    RectTransform* banner = Place("SaveFailureNotice", canvas, {0.5f, 1.0f}, {1000, 240}, {0, kTopRow - 420});
    Panel(banner, kBad, 60)->raycastTarget = false;
    Label(Place("Title", banner, {0.5f, 0.5f}, {940, 100}, {0, 45}), "PROGRESS CANNOT BE SAVED", 56);
    Label(Place("Hint", banner, {0.5f, 0.5f}, {940, 80}, {0, -55}), "Free some space on your phone", 46,
          Color::white(), false);
    banner->gameObject().SetActive(false);
    canvas->gameObject().AddComponent<SaveFailureNotice>()->panel = &banner->gameObject();
}

}  // namespace

void RegisterHudTemplates(Templates& templates) {
    templates.Register("MoneyIcon", BuildMoneyIcon);
    templates.Register("TapRing", BuildTapRing);
    templates.Register("LevelUI", BuildLevelEntry);
}

void BuildHud() {
    // The counter fills its icon pool as it wakes, so the pools come first.
    GameObject::Create("ObjectPooler")->AddComponent<ObjectPooler>();
    GameObject::Create("ScreenFade")->AddComponent<OVRScreenFade>();

    Canvas* canvas = MakeCanvas("UISystems", 10);
    canvas->gameObject().AddComponent<UIManager>();
    RectTransform* hud = Fill("InGameUI", &canvas->transform());
    BuildJoystick(hud);
    // In the top row between the money and the store, so the HUD keeps to one bar over the world.
    RectTransform* levelBar = Place("LevelBar", hud, {0.5f, 1.0f}, {250, 110}, {65, kTopRow});
    Panel(levelBar, kPanel, 55);
    PillLabel(levelBar, "LEVEL", 60, kInk)->gameObject().SetName("Caption");
    BuildTapToStart(hud);
    BuildDragToMove(hud);
    BuildEndPanel(hud, "FullscreenSuccess", "LEVEL COMPLETE", kGood, "CONTINUE");
    BuildEndPanel(hud, "FullscreenFail", "LEVEL FAILED", kBad, "RETRY");
    hud->gameObject().AddComponent<InGameUI>();

    BuildMoneyCounter(hud);
    BuildStoreButton(hud);
    BuildUpgradePrompts(&canvas->transform());
    BuildStore(&canvas->transform());
    BuildLeaderboard(&canvas->transform());
    BuildFtueHint(&canvas->transform());
    BuildSaveFailureNotice(&canvas->transform());
    // Under the store button, at the top bar's right end: its first row has no room left.
    BuildSettings(&canvas->transform(), hud, {-110.0f, kTopRow - 150.0f});
    Fill("TapFeedback", &canvas->transform())->gameObject().AddComponent<TapFeedbackController>();
    BuildAds();
}

}  // namespace gy
