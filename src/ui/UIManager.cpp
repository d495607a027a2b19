/*
 * Hands out the scene's panels through one lazy lookup and ends levels through LevelManager.
 * Success and failure share isContinueOrFailed, so whichever comes first blocks the other, and
 * nothing here clears it. Success opens its panel at once, or only after a coroutine has run the
 * prompts.
 */
#include "ui/UIManager.h"

#include "frame/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Joystick.h"
#include "ui/CurrencyUI.h"
#include "ui/IFtueUI.h"
#include "ui/ILeaderboardUI.h"
#include "ui/IStoreSystem.h"
#include "ui/IUpgradeUI.h"
#include "ui/InGameUI.h"

namespace gy {

// The panels are children of the manager and die with the scene, as the manager does, so a plain cached
// pointer cannot outlive what it points at.
template <typename T>
T* UIManager::Find(T*& cache, std::string_view name) {
    if (!cache) cache = gameObject().GetComponentInChildren<T>(true);
    // A failed search leaves the cache null, so the next call searches and logs again.
    if (!cache) Log::Debug("{} missing !", name);
    return cache;
}

gy::InGameUI* UIManager::InGameUI() { return Find(inGameUI, "InGameUI"); }
gy::IUpgradeUI* UIManager::UpgradeUI() { return Find(upgradeUI, "UpgradeUI"); }
gy::CurrencyUI* UIManager::CurrencyUI() { return Find(currencyUI, "CurrencyUI"); }
gy::IFtueUI* UIManager::FtueUI() { return Find(ftueUI, "FtueUI"); }
gy::ILeaderboardUI* UIManager::Leaderboard() { return Find(leaderboard, "LeaderboardUI"); }
gy::Joystick* UIManager::Joystick() { return Find(joystick, "Joystick"); }

gy::IStoreSystem* UIManager::StoreSystem() {
    // Find fills storeSystem itself, so after a failed lookup Init is skipped and the return below
    // yields nullptr.
    if (IStoreSystem* store = Find(storeSystem, "StoreSystem")) store->Init();
    return storeSystem;
}

void UIManager::LevelStart() { LevelManager::StartLevel(); }
void UIManager::LevelComplete() { LevelManager::InitLevelComplete(); }

void UIManager::SuccessGame() {
    if (isContinueOrFailed) return;
    LevelManager::InitLevelComplete();
    // Set before the prompts start, so a FailGame or second SuccessGame arriving while they play
    // is ignored.
    isContinueOrFailed = true;
    if (PromptList.IsNull()) {
        if (gy::InGameUI* hud = InGameUI()) hud->OpenSuccessPanel();
        return;
    }
    StartCoroutine(PlayPromptsThenSucceed());
}

Routine UIManager::PlayPromptsThenSucceed() {
    for (const SortedEnumerator::RoutineFactory& prompt : PromptList.GetInvocationList()) {
        // Waits for this prompt to finish before the loop starts the next.
        co_await StartCoroutine(prompt());
    }
    PromptList.SetNull();
    if (gy::InGameUI* hud = InGameUI()) hud->OpenSuccessPanel();
}

void UIManager::FailGame() {
    if (isContinueOrFailed) return;
    LevelManager::InitLevelFail();
    isContinueOrFailed = true;
    if (gy::InGameUI* hud = InGameUI()) hud->OpenFailPanel();
}

void UIManager::RunnerGame() {
    if (gy::InGameUI* hud = InGameUI()) hud->OpenDragToMovePanel();
}

}  // namespace gy
