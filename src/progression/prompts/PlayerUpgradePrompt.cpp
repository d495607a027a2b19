/*
 * Runs the player's own upgrades of speed and capacity. Stages come from PlayerUtilities and
 * select prices, shown values and applied values from the PlayerData tables. An upgrade is logged,
 * applied to the live vehicle or stack, stored, and followed by the zone's arm animation. A slot
 * that is not speed is treated as capacity.
 */
#include "progression/prompts/PlayerUpgradePrompt.h"

#include <fmt/format.h>

#include <algorithm>

#include "carrying/IdleGameSwitcher.h"
#include "carrying/Player.h"
#include "carrying/PlayerAnimation.h"
#include "carrying/PlayerJoystickMovement.h"
#include "carrying/ResourceContainer.h"
#include "frame/GameEconomy.h"
#include "platform/ui/Text.h"
#include "progression/PlayerData.h"
#include "progression/PlayerUtilities.h"
#include "progression/prompts/PlayerUpgradeZone.h"
#include "services/AnalyticsManager.h"
#include "ui/IUpgradeUI.h"

namespace gy {

namespace {
std::size_t Index(int stage) {
    // Keeps a stage within 0 to 10, so -1 reads entry 0 and 12 reads entry 10. The clamp comes
    // before the cast because a negative int would turn into a huge index. A table read through
    // this needs eleven entries to cover the range.
    return static_cast<std::size_t>(std::clamp(stage, 0, 10));
}
}  // namespace

void PlayerUpgradePrompt::SetupPrompt() {
    ClearAdsOverlays();
    RefreshText();
    OnPlayerMoneyUpdate(GameEconomy::PlayerMoney(), false);
}

int PlayerUpgradePrompt::GetSpeedMoney() {
    // Indexed by the current stage, not the next: at stage 3 the step to stage 4 costs entry 3.
    return PlayerData::PlayerSpeedPrices[Index(PlayerUtilities::GetPlayerSpeedStage())];
}

int PlayerUpgradePrompt::GetCapacityMoney() {
    return PlayerData::PlayerCapacityPrices[Index(PlayerUtilities::GetPlayerCapacityStage())];
}

int PlayerUpgradePrompt::Stage(const UpgradeSlot& slot) const {
    return &slot == &speed ? PlayerUtilities::GetPlayerSpeedStage()
                           : PlayerUtilities::GetPlayerCapacityStage();
}

int PlayerUpgradePrompt::MaxStage(const UpgradeSlot& slot) const {
    return &slot == &speed ? PlayerData::MaxSpeedLevel : PlayerData::MaxCapacityLevel;
}

int PlayerUpgradePrompt::Price(const UpgradeSlot& slot) const {
    return &slot == &speed ? GetSpeedMoney() : GetCapacityMoney();
}

void PlayerUpgradePrompt::RefreshValues() {
    if (speed.valueText) {
        const int stage = PlayerUtilities::GetPlayerSpeedStage();
        const float now = PlayerData::PlayerSpeedTextValues[Index(stage)];
        // Below the last stage the label shows the present and next value, so 1.0 and 1.2 would
        // read "1.0X->1.2X"; at the last stage there is no next one and the present value stands
        // alone.
        speed.valueText->text =
            stage < PlayerData::MaxSpeedLevel
                ? fmt::format("{:.1f}X->{:.1f}X", now, PlayerData::PlayerSpeedTextValues[Index(stage + 1)])
                : fmt::format("{:.1f}X", now);
    }
    if (capacity.valueText) {
        const int stage = PlayerUtilities::GetPlayerCapacityStage();
        const int now = PlayerData::PlayerCapacityValues[Index(stage)];
        capacity.valueText->text =
            stage < PlayerData::MaxCapacityLevel
                ? fmt::format("{} -> {}", now, PlayerData::PlayerCapacityValues[Index(stage + 1)])
                : fmt::format("{}", now);
    }
}

void PlayerUpgradePrompt::Apply(const UpgradeSlot& slot, int nextStage, bool byAds) {
    Player* player = Player::Instance();
    // Any link of this chain may be missing. The live effect or feedback is then skipped, but the
    // event is still logged and the stage still stored.
    IdleGameSwitcher* idle = player ? player->IdleGame() : nullptr;
    PlayerAnimation* feedback = idle ? idle->PlayerAnimation() : nullptr;
    if (&slot == &speed) {
        AnalyticsManager::LogPlayerUpgradeEvent("Speed", nextStage, byAds);
        if (feedback) feedback->StartWheelAnimation();
        if (PlayerJoystickMovement* movement = idle ? idle->PlayerMovement() : nullptr) {
            // Uses nextStage because the stored stage is still the old one here.
            movement->SetMaxSpeed(PlayerData::PlayerSpeedValues[Index(nextStage)]);
        }
        PlayerUtilities::SetPlayerSpeedStage(nextStage);
    } else {
        AnalyticsManager::LogPlayerUpgradeEvent("Capacity", nextStage, byAds);
        if (feedback) feedback->StartCarBaseAnimation();
        if (ResourceContainer* stack = idle ? idle->Container() : nullptr) {
            stack->SetMaxCapacity(PlayerData::PlayerCapacityValues[Index(nextStage)]);
        }
        PlayerUtilities::SetPlayerCapacityStage(nextStage);
    }
    PlayArms();
}

void PlayerUpgradePrompt::PlayArms() {
    PlayerUpgradeZone* zone = PlayerUpgradeZone::Instance();
    if (!zone) return;
    // Stops a run still in its half-second wait; otherwise its late "Stop" would cut short the
    // animation started by a second quick upgrade.
    if (armAnimation_) StopCoroutine(armAnimation_);
    armAnimation_ = StartCoroutine(zone->PlayArmAnimation());
}

void PlayerUpgradePrompt::ClosePanel() {
    if (IUpgradeUI* panels = Panels()) panels->ClosePlayerPrompt();
}

}  // namespace gy
