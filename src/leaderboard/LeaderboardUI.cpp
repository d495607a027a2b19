/*
 * Plays the leaderboard as a prompt that can be awaited. PromptWaiter activates the board, starts
 * its showing and waits on a flag; the controller's OnComplete brings in the continue button,
 * whose click sets that flag and lets the routine hide everything. The prompt list and Open both
 * run this same routine, and showing_ keeps Open from starting a second one.
 */
#include "leaderboard/LeaderboardUI.h"

#include "frame/PlayerSettings.h"
#include "leaderboard/LeaderboardController.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIManager.h"

namespace gy {

namespace {
constexpr float kButtonEntranceSeconds = 0.3f;
}  // namespace

void LeaderboardUI::Awake() {
    if (leaderboardController) leaderboardController->OnComplete.Add([this] { ButtonAnimation(); });
    if (continueBtn) continueBtn->onClick.Add([this] { OnButtonClick(); });
    Hide();
}

void LeaderboardUI::Start() {
    if (UIManager* manager = UIManager::Instance()) {
        manager->PromptList.AddListener([this] { return PromptWaiter(); }, kPromptOrder);
    }
}

Routine LeaderboardUI::PromptWaiter() {
    showing_ = true;
    // Cleared first, since the click that closed an earlier showing left it true and the wait
    // would end at once.
    IsCloseButtonClicked = false;
    Init();
    co_await Until([this] { return IsCloseButtonClicked; });
    Hide();
    showing_ = false;
}

void LeaderboardUI::Open() {
    if (showing_) return;
    gameObject().SetActive(true);
    StartCoroutine(PromptWaiter());
}

void LeaderboardUI::Init() {
    gameObject().SetActive(true);
    if (background) background->SetActive(true);
    if (!leaderboardController) return;
    leaderboardController->gameObject().SetActive(true);
    leaderboardController->StartLeaderboardAction();
}

void LeaderboardUI::ButtonAnimation() {
    if (!continueBtn) return;
    continueBtn->gameObject().SetActive(true);
    // No clicks while the button is still growing; the tween's end, or the branch without an
    // entrance, allows them.
    continueBtn->interactable = false;
    if (!continueBtnImage || PlayerSettings::ReducedMotion()) {
        if (continueBtnImage) continueBtnImage->SetLocalScale(Vec3::one());
        continueBtn->interactable = true;
        return;
    }
    continueBtnImage->SetLocalScale(Vec3::zero());
    Button* button = continueBtn;
    TweenScale(*continueBtnImage, 1.0f, kButtonEntranceSeconds).OnComplete([button] { button->interactable = true; });
}

void LeaderboardUI::OnButtonClick() { IsCloseButtonClicked = true; }

void LeaderboardUI::SetJumpStrength(int jumpStrengthIndex) {
    if (leaderboardController) leaderboardController->SetJumpStrength(jumpStrengthIndex);
}

void LeaderboardUI::Hide() {
    if (background) background->SetActive(false);
    if (leaderboardController) leaderboardController->gameObject().SetActive(false);
    // Hidden here too, so the next showing has no button until its climb ends.
    if (continueBtn) {
        continueBtn->interactable = false;
        continueBtn->gameObject().SetActive(false);
    }
}

}  // namespace gy
