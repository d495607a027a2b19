/*
 * Writes the speed and income texts, and swaps the upgrade invitation for the stats once either
 * stage is above 0. Text and panel references may be unset and are then skipped.
 */
#include "production/WorldCanvasRatioText.h"

#include <array>

#include "frame/GameEconomy.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace gy {

namespace {
constexpr std::array<const char*, 4> kSpeedTexts{"1.0X SPEED", "1.5X SPEED", "2.0X SPEED", "3.0X SPEED"};
}  // namespace

void WorldCanvasRatioText::SetSpeedStage(ConveyorStage stage) {
    // The stage doubles as the index into the texts, so it is checked before anything on the label
    // changes.
    const int index = static_cast<int>(stage);
    if (index < 0 || index >= static_cast<int>(kSpeedTexts.size())) {
        Log::Error("WorldCanvasRatioText: speed stage {} is outside Stage0 … Stage3; the label is left as it was",
                   index);
        return;
    }
    ShowStatsOnceUpgraded(stage);
    if (speedText) speedText->text = kSpeedTexts[static_cast<std::size_t>(index)];
}

void WorldCanvasRatioText::SetIncomeStage(int perCarPrice, ConveyorStage stage) {
    // The stage only decides visibility here; the amount shown comes from perCarPrice.
    ShowStatsOnceUpgraded(stage);
    if (incomeText) incomeText->text = "$" + GameEconomy::GetMoneyText(perCarPrice) + " PER CAR";
}

void WorldCanvasRatioText::ShowStatsOnceUpgraded(ConveyorStage stage) {
    // Stage 0 changes nothing, so it does not bring the invitation back once the stats are shown.
    if (static_cast<int>(stage) <= 0) return;
    if (upgradeTexts) upgradeTexts->SetActive(false);
    if (stats) stats->SetActive(true);
}

}  // namespace gy
