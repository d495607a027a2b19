#include "platform/services/HouseAdPanel.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace gy {

void HouseAdPanel::Awake() {
    if (screen) screen->SetActive(false);
    if (closeButton) closeButton->onClick.Add([this] { Close(); });
}

void HouseAdPanel::Show(bool rewarded, EndCallback onEnd) {
    onEnd_ = std::move(onEnd);
    showing_ = true;
    secondsLeft_ = videoSeconds;
    shownSeconds_ = -1;
    if (titleText) titleText->text = rewarded ? "WATCH TO WIN YOUR UPGRADE" : "A WORD FROM OUR SPONSORS";
    ShowSecondsLeft();
    if (screen) screen->SetActive(true);
}

void HouseAdPanel::Update() {
    if (!showing_) return;
    // Real time: a slowed or paused game must not stretch the player's wait.
    secondsLeft_ -= Time::unscaledDeltaTime();
    if (secondsLeft_ <= 0.0f) {
        secondsLeft_ = 0.0f;
        End(RewardedResult::Finished);
        return;
    }
    ShowSecondsLeft();
}

void HouseAdPanel::Close() {
    if (showing_) End(secondsLeft_ > 0.0f ? RewardedResult::Skipped : RewardedResult::Finished);
}

// A scene that unloads mid-video still tells the waiting caller.
void HouseAdPanel::OnDisable() {
    Close();
}

void HouseAdPanel::End(RewardedResult result) {
    showing_ = false;
    if (screen) screen->SetActive(false);
    EndCallback onEnd = std::move(onEnd_);
    onEnd_ = nullptr;
    if (onEnd) onEnd(result);
}

// The label changes once a second, so it is formatted only then.
void HouseAdPanel::ShowSecondsLeft() {
    const int seconds = static_cast<int>(std::ceil(secondsLeft_));
    if (seconds == shownSeconds_ || !countdownText) return;
    shownSeconds_ = seconds;
    countdownText->text = fmt::format("{}", seconds);
}

}  // namespace gy
