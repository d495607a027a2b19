#pragma once

#include "leaderboard/LarkspurPrompt.h"
#include "ui/ILeaderboardUI.h"

namespace gy {

class Button;
class LeaderboardController;
class RectTransform;

// The full-screen leaderboard prompt. It plays in the level's success flow before the success panel
// (order 1), and whenever the scene opens it; the player leaves it with the continue button, which
// appears once the climb is over.
class LeaderboardUI : public LarkspurPrompt, public ILeaderboardUI {
public:
    GameObject* background = nullptr;
    gy::LeaderboardController* leaderboardController = nullptr;
    Button* continueBtn = nullptr;
    RectTransform* continueBtnImage = nullptr;
    bool IsCloseButtonClicked = false;

    static constexpr int kPromptOrder = 1;

    Routine PromptWaiter() override;
    // Plays the prompt unless it is already up.
    void Open() override;
    void Init();
    void ButtonAnimation();
    void OnButtonClick();
    void SetJumpStrength(int jumpStrengthIndex);
    bool IsShowing() const { return showing_; }

    void Awake() override;
    void Start() override;

private:
    void Hide();

    bool showing_ = false;
};

}  // namespace gy
