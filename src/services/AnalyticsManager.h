#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Signal.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace gy {

// The one place that turns game happenings into analytics calls, the social SDK's start-up, and the boot step of the first scene:
// it waits for the analytics client (at least 2 s, at most 999 s of game time), moves a save left in a run
// (an even ReachedLevel) on to the next idle level, and has the game manager load the current level.
// Persistent; it sends the level manager's reports for as long as it lives.
class AnalyticsManager : public Component {
public:
    static constexpr float kMinimumBootWait = 2.0f;
    static constexpr float kBootTimeout = 999.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void LogLevelStartEvent(int level);
    // The parameter "score" is sent only when a score is given.
    static void LogLevelCompleteEvent(int level, std::optional<int> score);
    static void LogLevelFailEvent(int level, std::optional<int> score);
    // "AreaUnlocked_" + the area's id (its level, in decimal).
    static void LogAreaUnlockEvent(std::string_view areaID);
    // Upgrades bought at a prompt: the area level in decimal, the upgrade's type word and the new stage;
    // the name ends in "_ADS" when a rewarded video paid, in "_" when money did.
    static void LogConveyorUpgradeEvent(std::string_view conveyorLevelID, std::string_view type, int conveyorStage,
                                        bool isUnlockedByRewarded);
    // Production and sale worker factories, told apart by the type word ("Sale_Speed", "Sale_Count").
    static void LogNPCUpgradeEvent(std::string_view conveyorLevelID, std::string_view type, int conveyorStage,
                                   bool isUnlockedByRewarded);
    static void LogSaleManUpgradeEvent(std::string_view saleAreaID, std::string_view type, int conveyorStage,
                                       bool isUnlockedByRewarded);
    static void LogParkingUpgradeEvent(std::string_view saleAreaID, std::string_view type, int conveyorStage,
                                       bool isUnlockedByRewarded);
    static void LogPlayerUpgradeEvent(std::string_view type, int stage, bool isUnlockedByRewarded);
    // A rewarded video watched to the end, named after what it was for.
    static void LogRwWatchedEvent(std::string_view rewardTypeName);
    // id + "_CameraSwitched", for a stand-and-wait zone that reports its camera taking over.
    static void LogMoneyCameraSwitch(std::string_view id);
    // "Journey" + level + "Started" / "Complete".
    static void LogJourneyLevelStartEvent(int level);
    static void LogJourneyLevelCompleteEvent(int level);
    // The store reports through these, and nothing is sent for them.
    static void LogStoreClickedEvent() {}
    static void LogRandomSkinUnlockEvent(int /*unlockableClusterID*/, int /*unlockPrice*/) {}
    static void LogMoneyRewardedEvent() {}

private:
    Routine Boot();
    static void StartSocial();

    SignalConnection startReport_ = 0;
    SignalConnection completeReport_ = 0;
    SignalConnection failReport_ = 0;
};

}  // namespace gy
