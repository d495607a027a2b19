#include "services/AnalyticsManager.h"

#include <string>

#include "frame/GameManager.h"
#include "frame/LevelManager.h"
#include "frame/PlayerPrefKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Analytics.h"

namespace gy {

namespace {
AnalyticsParameters ScoreParameters(std::optional<int> score) {
    AnalyticsParameters parameters;
    if (score) parameters.emplace("score", *score);
    return parameters;
}
}  // namespace

void AnalyticsManager::Awake() {
    DontDestroyOnLoad(&gameObject());
    startReport_ = LevelManager::OnLevelStartReport.Add(&LogLevelStartEvent);
    completeReport_ = LevelManager::OnLevelCompleteReport.Add(&LogLevelCompleteEvent);
    failReport_ = LevelManager::OnLevelFailReport.Add(&LogLevelFailEvent);
}

void AnalyticsManager::Start() { StartCoroutine(Boot()); }

void AnalyticsManager::OnDestroy() {
    LevelManager::OnLevelStartReport.Remove(startReport_);
    LevelManager::OnLevelCompleteReport.Remove(completeReport_);
    LevelManager::OnLevelFailReport.Remove(failReport_);
}

Routine AnalyticsManager::Boot() {
    float timer = kMinimumBootWait;
    float timeout = kBootTimeout;
    while (!Analytics::Current().IsReady() && timeout >= 0.0f) {
        timer -= Time::deltaTime();
        timeout -= Time::deltaTime();
        co_await NextFrame{};
    }
    while (timer > 0.0f) {
        timer -= Time::deltaTime();
        co_await NextFrame{};
    }
    // Runs are even levels; a game closed during one resumes in the idle level after it.
    if (PlayerPrefKeys::ReachedLevel() % 2 == 0) {
        PlayerPrefKeys::SetReachedLevel(PlayerPrefKeys::ReachedLevel() + 1);
        PlayerPrefKeys::SetCurrentLevel(PlayerPrefKeys::ReachedLevel());
    }
    if (GameManager* gameManager = GameManager::Instance()) {
        gameManager->LoadCurrentLevelScene(false);
    } else {
        Log::Debug("GameManager missing !");
    }
}

void AnalyticsManager::LogLevelStartEvent(int level) { Analytics::Current().LevelStarted(level, {}); }

void AnalyticsManager::LogLevelCompleteEvent(int level, std::optional<int> score) {
    Analytics::Current().LevelCompleted(level, ScoreParameters(score));
}

void AnalyticsManager::LogAreaUnlockEvent(std::string_view areaID) {
    Analytics::Current().CustomEvent(std::string("AreaUnlocked_").append(areaID), PlayerPrefKeys::CurrentLevel(), {});
}

void AnalyticsManager::LogLevelFailEvent(int level, std::optional<int> score) {
    Analytics::Current().LevelFailed(level, ScoreParameters(score));
}

}  // namespace gy
