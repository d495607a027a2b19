#pragma once

#include "platform/scene/Component.h"

namespace gy {

class GameObject;
class Text;

// The player's settings over the level: a full-screen panel that takes every touch while open. Each row's
// button flips or steps its choice at once, saved and applied to the running game. Resetting the progress
// asks first; confirmed, it erases the progress and loads the level afresh.
class SettingsPanel : public Component {
public:
    void OnEnable() override;

    void Show();
    void Hide();
    void ToggleHaptics();
    void ToggleReducedMotion();
    void NextTextSize();
    void ToggleAnalytics();
    void AskReset();
    void CancelReset();
    void ConfirmReset();

    Text* hapticsValue = nullptr;
    Text* motionValue = nullptr;
    Text* textSizeValue = nullptr;
    Text* analyticsValue = nullptr;
    GameObject* confirmation = nullptr;

private:
    void Refresh();
};

}  // namespace gy
