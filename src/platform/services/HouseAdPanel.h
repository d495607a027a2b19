#pragma once

#include <functional>

#include "platform/scene/Singleton.h"
#include "platform/services/AdsService.h"

namespace gy {

class Button;
class GameObject;
class Text;

// The full-screen panel the house-ad network plays on: a countdown of videoSeconds in real time and a close
// button. A rewarded video closed before the countdown ends is Skipped; one that runs out is Finished and
// closes itself. An interstitial is the same panel with nothing to win. The component stays on an active
// object so the network can find it; `screen` is what shows.
class HouseAdPanel : public Singleton<HouseAdPanel> {
public:
    using EndCallback = std::function<void(RewardedResult)>;

    GameObject* screen = nullptr;
    Text* titleText = nullptr;
    Text* countdownText = nullptr;
    Button* closeButton = nullptr;
    float videoSeconds = 5.0f;

    // Shows the panel; `onEnd` is called once, when it hides.
    void Show(bool rewarded, EndCallback onEnd);
    // The close button: ends the showing now.
    void Close();
    // The waiting caller is going away: the showing goes on, but its end tells nobody.
    void Forget() { onEnd_ = nullptr; }
    bool IsShowing() const { return showing_; }
    float SecondsLeft() const { return secondsLeft_; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void End(RewardedResult result);
    void ShowSecondsLeft();

    bool showing_ = false;
    float secondsLeft_ = 0.0f;
    int shownSeconds_ = -1;
    EndCallback onEnd_;
};

}  // namespace gy
