/*
 * Sends game events to the analytics client and carries out the boot sequence. Awake starts the
 * social SDK and connects the static level handlers, so they are in place before Start launches
 * Boot, which ends by loading the current level. Level start, complete and fail have their own
 * client calls; the other events that are sent become custom events whose details are packed into
 * the name, accompanied by the saved current level.
 */
#include "services/AnalyticsManager.h"

#include <string>

#include <fmt/format.h>

#include "frame/GameManager.h"
#include "frame/LevelManager.h"
#include "frame/PlayerPrefKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/services/Social.h"

namespace gy {

namespace {
AnalyticsParameters ScoreParameters(std::optional<int> score) {
    AnalyticsParameters parameters;
    // Tests whether a score was given, not its value, so a score of 0 is still sent.
    if (score) parameters.emplace("score", *score);
    return parameters;
}

// "Stage0" … "Stage3"; a stage outside the four is written in decimal.
std::string StageName(int stage) {
    return stage >= 0 && stage <= 3 ? fmt::format("Stage{}", stage) : fmt::format("{}", stage);
}

std::string_view AdsSuffix(bool isUnlockedByRewarded) { return isUnlockedByRewarded ? "ADS" : ""; }

// The level is read from the save at the moment of sending, so callers pass only the name.
void SendCustom(const std::string& name) { Analytics::Current().CustomEvent(name, PlayerPrefKeys::CurrentLevel(), {}); }
}  // namespace

void AnalyticsManager::Awake() {
    StartSocial();
    DontDestroyOnLoad(&gameObject());
    // The returned connections are kept because OnDestroy needs them to detach these handlers;
    // left attached, they would go on reporting after this component is gone.
    startReport_ = LevelManager::OnLevelStartReport.Add(&LogLevelStartEvent);
    completeReport_ = LevelManager::OnLevelCompleteReport.Add(&LogLevelCompleteEvent);
    failReport_ = LevelManager::OnLevelFailReport.Add(&LogLevelFailEvent);
}

void AnalyticsManager::StartSocial() {
    SocialService& social = Social::Current();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    social.Init([&social] {
        // The callback tests again because being called does not by itself mean that the start-up
        // succeeded.
        if (social.IsInitialized()) {
            social.ActivateApp();
        } else {
            Log::Debug("Failed to Initialize the Social SDK");
        }
    });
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
    // Both counters run down together here, so time spent waiting for the client also counts
    // towards the minimum wait. A client that never becomes ready delays the boot only until the
    // timeout drops below zero.
    while (!Analytics::Current().IsReady() && timeout >= 0.0f) {
        timer -= Time::deltaTime();
        timeout -= Time::deltaTime();
        co_await NextFrame{};
    }
    // Waits out what is left of the minimum: a client ready after 0.5 s leaves about 1.5 s, while
    // one ready after 5 s has already taken the timer below zero and the loop is skipped.
    while (timer > 0.0f) {
        timer -= Time::deltaTime();
        co_await NextFrame{};
    }
    // Runs are even levels; a game closed during one resumes in the idle level after it.
    if (PlayerPrefKeys::ReachedLevel() % 2 == 0) {
        // A saved level of 6 becomes 7, and 0 counts as even too and becomes 1. CurrentLevel is
        // then set from the value just written, so both agree; with an odd ReachedLevel neither is
        // touched.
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

// Level "3", type "Speed", stage 2 and a rewarded video give
// "ConveyorUpgradeEvent_3_Speed_Stage2_ADS"; paid with money, the same name ends in "Stage2_".
void AnalyticsManager::LogConveyorUpgradeEvent(std::string_view conveyorLevelID, std::string_view type,
                                               int conveyorStage, bool isUnlockedByRewarded) {
    SendCustom(fmt::format("ConveyorUpgradeEvent_{}_{}_{}_{}", conveyorLevelID, type, StageName(conveyorStage),
                           AdsSuffix(isUnlockedByRewarded)));
}

// The type word may hold an underscore itself, as in "NPCUpgradeEvent_3_Sale_Speed_Stage1_", so
// the name cannot be split into a fixed number of fields.
void AnalyticsManager::LogNPCUpgradeEvent(std::string_view conveyorLevelID, std::string_view type, int conveyorStage,
                                          bool isUnlockedByRewarded) {
    SendCustom(fmt::format("NPCUpgradeEvent_{}_{}_{}_{}", conveyorLevelID, type, StageName(conveyorStage),
                           AdsSuffix(isUnlockedByRewarded)));
}

void AnalyticsManager::LogSaleManUpgradeEvent(std::string_view saleAreaID, std::string_view type, int conveyorStage,
                                              bool isUnlockedByRewarded) {
    // Unlike the conveyor and NPC names, this one and the parking one have no underscore before
    // the area id: area "3" starts "SaleManUpgradeEvent3_".
    SendCustom(fmt::format("SaleManUpgradeEvent{}_{}_{}_{}", saleAreaID, type, StageName(conveyorStage),
                           AdsSuffix(isUnlockedByRewarded)));
}

void AnalyticsManager::LogParkingUpgradeEvent(std::string_view saleAreaID, std::string_view type, int conveyorStage,
                                              bool isUnlockedByRewarded) {
    SendCustom(fmt::format("ParkingUpgradeEvent{}_{}_{}_{}", saleAreaID, type, StageName(conveyorStage),
                           AdsSuffix(isUnlockedByRewarded)));
}

void AnalyticsManager::LogPlayerUpgradeEvent(std::string_view type, int stage, bool isUnlockedByRewarded) {
    // The stage goes in as a plain number without StageName, so stage 2 reads "_2_" and not
    // "_Stage2_".
    SendCustom(fmt::format("Player_{}_{}_{}", type, stage, AdsSuffix(isUnlockedByRewarded)));
}

void AnalyticsManager::LogRwWatchedEvent(std::string_view rewardTypeName) { SendCustom(std::string(rewardTypeName)); }

void AnalyticsManager::LogMoneyCameraSwitch(std::string_view id) {
    SendCustom(std::string(id).append("_CameraSwitched"));
}

// The journey level appears only in the name; the level sent along with the event is still the
// saved current level.
void AnalyticsManager::LogJourneyLevelStartEvent(int level) { SendCustom(fmt::format("Journey{}Started", level)); }

void AnalyticsManager::LogJourneyLevelCompleteEvent(int level) { SendCustom(fmt::format("Journey{}Complete", level)); }

void AnalyticsManager::LogLevelFailEvent(int level, std::optional<int> score) {
    Analytics::Current().LevelFailed(level, ScoreParameters(score));
}

}  // namespace gy
