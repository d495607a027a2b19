/*
 * Builds the settings card, the reset question over it and the gear button that opens it, and
 * wires every tap to one SettingsPanel. BuildSettings applies the saved settings, makes a
 * full-screen dim that carries the panel component, stores on it the value texts that AddRow
 * returns, and lets BuildConfirmation lay a second dim on top. Both dims are left inactive. The
 * gear hangs on the HUD rather than under the panel, so it can be tapped while the panel is
 * hidden.
 */
#include "content/SettingsPanelBuilder.h"

#include <string>

#include "content/UiKit.h"
#include "frame/PlayerSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/SettingsPanel.h"

namespace gy {

using namespace ui_kit;

namespace {

constexpr float kGearSide = 120.0f;
constexpr Vec2 kCardSize{980.0f, 1560.0f};
constexpr float kRowHeight = 170.0f;
constexpr float kFirstRow = -340.0f;  // from the card's top

// A cog drawn from plain shapes, so it needs no glyph the font may lack.
void DrawGear(RectTransform* at) {
    // Each bar runs through the centre and so makes two teeth: turns of 0, 45, 90 and 135 degrees
    // give eight.
    for (int tooth = 0; tooth < 4; ++tooth) {
        RectTransform* bar = Place("Tooth", at, {0.5f, 0.5f}, {kGearSide * 0.22f, kGearSide * 0.78f});
        bar->SetLocalRotation(Quat::Euler(0.0f, 0.0f, 45.0f * static_cast<float>(tooth)));
        // The shapes take no raycasts, so a tap on the drawing goes to the disc that carries the
        // Button.
        Panel(bar, Color::white(), 6.0f)->raycastTarget = false;
    }
    Circle(Place("Wheel", at, {0.5f, 0.5f}, Vec2::one() * kGearSide * 0.56f), Color::white())->raycastTarget = false;
    Circle(Place("Hub", at, {0.5f, 0.5f}, Vec2::one() * kGearSide * 0.24f), kInk)->raycastTarget = false;
}

// A row of the card: what it is on the left, its value on a button on the right.
Text* AddRow(RectTransform* card, int index, const std::string& name, void (SettingsPanel::*onTap)(),
             SettingsPanel* panel) {
    // Rows step down by 170 from -340, so index 3 lands at -850; the reset button takes the next
    // step plus 40 of gap, at -1060.
    const float y = kFirstRow - kRowHeight * static_cast<float>(index);
    RectTransform* label = Place(name, card, {0.5f, 1.0f}, {540, 130}, {-180, y});
    Label(label, name, 60, kInk)->alignment = Alignment::MiddleLeft;
    Button* value = PillButton(name + " value", card, {0.5f, 1.0f}, {300, 130}, {290, y}, "", kAccent);
    value->onClick.Add([panel, onTap] { (panel->*onTap)(); });
    // The caption is made empty; the caller keeps this Text on the panel as the place for the
    // value.
    return value->gameObject().GetComponentInChildren<Text>();
}

void BuildConfirmation(RectTransform* screen, SettingsPanel* panel) {
    RectTransform* dim = Fill("Confirm reset", screen);
    Panel(dim, kDim);
    RectTransform* card = Place("Card", dim, {0.5f, 0.5f}, {900, 760});
    Panel(card, kPanel, 70);
    Label(Place("Title", card, {0.5f, 1.0f}, {800, 140}, {0, -130}), "RESET PROGRESS?", 84, kBad);
    Label(Place("Note", card, {0.5f, 0.5f}, {780, 220}, {0, 50}),
          "Levels, money and upgrades\nstart again. Settings stay.", 56, kInk, false);
    PillButton("Cancel", card, {0.5f, 0.0f}, {360, 150}, {-200, 150}, "CANCEL", kMuted)->onClick.Add([panel] {
        panel->CancelReset();
    });
    PillButton("Confirm", card, {0.5f, 0.0f}, {360, 150}, {200, 150}, "RESET", kBad)->onClick.Add([panel] {
        panel->ConfirmReset();
    });
    // The panel gets the dim itself, so switching that one object shows or hides the whole
    // question.
    dim->gameObject().SetActive(false);
    panel->confirmation = &dim->gameObject();
}

}  // namespace

void BuildSettings(Transform* canvas, Transform* hud, Vec2 gearAt) {
    PlayerSettings::Apply();

    // Dimmed and catching every touch, so nothing behind the card reaches the level.
    RectTransform* screen = Fill("SettingsPanel", canvas);
    Panel(screen, kDim);
    auto* panel = screen->gameObject().AddComponent<SettingsPanel>();
    RectTransform* card = Place("Card", screen, {0.5f, 0.5f}, kCardSize);
    Panel(card, kPanel, 70);
    Label(Place("Title", card, {0.5f, 1.0f}, {860, 150}, {0, -150}), "SETTINGS", 96, kInk);
    panel->hapticsValue = AddRow(card, 0, "VIBRATION", &SettingsPanel::ToggleHaptics, panel);
    panel->motionValue = AddRow(card, 1, "REDUCED MOTION", &SettingsPanel::ToggleReducedMotion, panel);
    panel->textSizeValue = AddRow(card, 2, "TEXT SIZE", &SettingsPanel::NextTextSize, panel);
    panel->analyticsValue = AddRow(card, 3, "ANALYTICS", &SettingsPanel::ToggleAnalytics, panel);
    PillButton("Reset", card, {0.5f, 1.0f}, {760, 150}, {0, kFirstRow - kRowHeight * 4.0f - 40.0f}, "RESET PROGRESS",
               kBad)
        ->onClick.Add([panel] { panel->AskReset(); });
    PillButton("Close", card, {0.5f, 0.0f}, {480, 150}, {0, 150}, "CLOSE", kAccent)->onClick.Add([panel] {
        panel->Hide();
    });
    // Added after the card as a later child of the same screen, so it is drawn over the rows.
    BuildConfirmation(screen, panel);
    screen->gameObject().SetActive(false);

    RectTransform* gear = Place("SettingsButton", hud, {1.0f, 1.0f}, Vec2::one() * kGearSide, gearAt);
    Circle(gear, kInk.WithAlpha(0.85f));
    // The lambda keeps a raw pointer from under another parent, so the panel must exist as long as
    // this button can be tapped.
    gear->gameObject().AddComponent<Button>()->onClick.Add([panel] { panel->Show(); });
    DrawGear(gear);
}

}  // namespace gy
