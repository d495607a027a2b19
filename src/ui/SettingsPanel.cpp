/*
 * Each toggle or step writes to PlayerSettings and then calls Refresh, which reads every row back
 * from there, so the panel keeps no copy of its own that could differ. A reset takes two calls:
 * AskReset opens the confirmation, then CancelReset closes it or ConfirmReset erases the progress.
 */
#include "ui/SettingsPanel.h"

#include <string>

#include "frame/GameManager.h"
#include "frame/PlayerSettings.h"
#include "frame/ProgressReset.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace gy {

namespace {
void Write(Text* value, const std::string& text) {
    if (value) value->text = text;
}
const char* OnOff(bool on) { return on ? "ON" : "OFF"; }
}  // namespace

void SettingsPanel::OnEnable() { Refresh(); }

void SettingsPanel::Show() {
    // Hide leaves the confirmation as it was, so one still open from the last visit is closed
    // here.
    if (confirmation) confirmation->SetActive(false);
    gameObject().SetActive(true);
    // Updates the rows even when the panel was already showing.
    Refresh();
}

void SettingsPanel::Hide() { gameObject().SetActive(false); }

void SettingsPanel::ToggleHaptics() {
    PlayerSettings::SetHapticsEnabled(!PlayerSettings::HapticsEnabled());
    Refresh();
}

void SettingsPanel::ToggleReducedMotion() {
    PlayerSettings::SetReducedMotion(!PlayerSettings::ReducedMotion());
    Refresh();
}

void SettingsPanel::NextTextSize() {
    PlayerSettings::SetTextSizePercent(PlayerSettings::NextTextSizePercent(PlayerSettings::TextSizePercent()));
    Refresh();
}

void SettingsPanel::ToggleAnalytics() {
    PlayerSettings::SetAnalyticsEnabled(!PlayerSettings::AnalyticsEnabled());
    Refresh();
}

void SettingsPanel::AskReset() {
    if (confirmation) confirmation->SetActive(true);
}

void SettingsPanel::CancelReset() {
    if (confirmation) confirmation->SetActive(false);
}

void SettingsPanel::ConfirmReset() {
    // Erased before the level is loaded, so the load starts from the cleared progress.
    ProgressReset::EraseProgress();
    Hide();
    GameManager* game = GameManager::Instance();
    // Without a manager the erasure still stands; just the reload is skipped.
    if (!game) {
        Log::Warning("Progress erased, but no game manager is here to restart the level");
        return;
    }
    game->LoadCurrentLevelScene(false);
}

void SettingsPanel::Refresh() {
    Write(hapticsValue, OnOff(PlayerSettings::HapticsEnabled()));
    Write(motionValue, OnOff(PlayerSettings::ReducedMotion()));
    Write(textSizeValue, std::to_string(PlayerSettings::TextSizePercent()) + " %");
    Write(analyticsValue, OnOff(PlayerSettings::AnalyticsEnabled()));
}

}  // namespace gy
