/*
 * Builds a list of upgrade stations, picks the next one to stand at and presses buttons on the
 * open upgrade panel. Find must run first, since it fills both the stations and the panels that
 * the other methods search. Stations hold callbacks rather than values, so locks, stages and
 * prices are read afresh at each query. Next starts its search at turn_, and a successful
 * TapBuyableButton moves turn_ on, which is what rotates the spending.
 */
#include "app/AutopilotUpgrades.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>

#include "app/AutopilotTap.h"

#include "carrying/PlayerInsideTrigger.h"
#include "content/FactoryArea.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "production/ConveyorMachineFactory.h"
#include "production/ConveyorMachineManager.h"
#include "progression/prompts/ConveyorBeltUpgradePrompt.h"
#include "progression/prompts/NPCFactoryUpgradePrompt.h"
#include "progression/prompts/ParkingAreaUpgradePrompt.h"
#include "progression/prompts/PlayerUpgradePrompt.h"
#include "progression/prompts/PlayerUpgradeZone.h"
#include "progression/prompts/SaleAreaUpgradePrompt.h"
#include "progression/prompts/SaleNPCFactoryUpgradePrompt.h"
#include "sales/ParkingArea.h"
#include "sales/ParkingAreaManager.h"
#include "sales/SaleArea.h"
#include "sales/SaleAreaManager.h"
#include "ui/BetterButton.h"
#include "workers/NPCFactory.h"
#include "workers/NPCManager.h"
#include "workers/SaleNPCFactory.h"
#include "workers/SaleNPCManager.h"

namespace gy {

namespace {


template <typename Manager, typename Target>
std::string IdOf(const Target* target) {
    // Without a manager the price lookups get an empty id instead of a null dereference.
    const Manager* manager = Manager::Instance();
    return manager ? manager->GetID(target) : std::string{};
}

}  // namespace

// Speed, then count, as the panel lists them; speed stays shut until the first worker is bought.
template <typename Factory, typename Manager, typename Prompt>
void AutopilotUpgrades::AddWorkerFactories(const std::vector<FactoryArea*>& areas) {
    std::vector<Factory*> factories;
    Engine::Current().FindObjectsOfType(factories, true);
    // Next tries stations of one kind in list order, so this sort puts the lower levels first.
    std::sort(factories.begin(), factories.end(),
              [](const Factory* a, const Factory* b) { return a->levelId < b->levelId; });
    for (Factory* factory : factories) {
        // It sells nothing while its area is locked.
        auto trigger = [factory, &areas]() -> PlayerInsideTrigger* {
            // The vector is captured by reference, so the caller's areas must stay alive for as
            // long as the stations are used.
            const bool open = std::any_of(areas.begin(), areas.end(), [factory](const FactoryArea* area) {
                return area->levelId == factory->levelId && area->IsOpen();
            });
            return open ? factory->playerInsideTrigger : nullptr;
        };
        // At Stage0 the speed slot costs INT_MAX, which a smaller purse cannot cover, so count
        // decides. With count at 200 and 500 in hand, Next takes 200 as the offer although speed
        // is the first slot.
        auto speed = [factory] {
            return factory->countStage == FactoryStage::Stage0
                       ? INT_MAX
                       : Prompt::GetSpeedMoney(IdOf<Manager>(factory), factory->levelId);
        };
        auto count = [factory] { return Prompt::GetCountMoney(IdOf<Manager>(factory), factory->levelId); };
        stations_.push_back({Kind::Workers, trigger, {speed, count}});
    }
}

// Rebuilds the list from scratch, keeping the order of the areas within a kind. The callbacks hold
// raw pointers to the areas and machines, so call this again if those objects are replaced.
void AutopilotUpgrades::Find(const std::vector<FactoryArea*>& areas) {
    stations_.clear();
    for (FactoryArea* area : areas) {
        // IsOpen is asked when the trigger is read, so an area that opens later needs no new Find.
        auto open = [area](PlayerInsideTrigger* trigger) { return area->IsOpen() ? trigger : nullptr; };
        if (ConveyorMachineFactory* line = area->line) {
            stations_.push_back({Kind::Line,
                                 [line, open] { return open(line->playerInsideTrigger); },
                                 {[line] {
                                      return ConveyorBeltUpgradePrompt::GetSpeedMoney(
                                          IdOf<ConveyorMachineManager>(line), line->levelId);
                                  },
                                  [line] {
                                      return ConveyorBeltUpgradePrompt::GetIncomeMoney(
                                          IdOf<ConveyorMachineManager>(line), line->levelId);
                                  }}});
        }
        if (ParkingArea* parking = area->parking) {
            // The upgrade point moves with every stage; the one standing is the one to use.
            stations_.push_back({Kind::Parking,
                                 [parking, open]() -> PlayerInsideTrigger* {
                                     for (PlayerInsideTrigger* point : parking->expandTriggers) {
                                         if (point->gameObject().activeInHierarchy()) return open(point);
                                     }
                                     // With no point active the station counts as out of reach.
                                     return nullptr;
                                 },
                                 {[parking, area] {
                                     return ParkingAreaUpgradePrompt::GetCapacityMoney(
                                         IdOf<ParkingAreaManager>(parking), area->levelId);
                                 }}});
        }
        if (SaleArea* showroom = area->showroom) {
            stations_.push_back({Kind::Showroom,
                                 [showroom, open] { return open(showroom->upgradeTrigger); },
                                 {[showroom, area] {
                                     return SaleAreaUpgradePrompt::GetSpeedMoney(IdOf<SaleAreaManager>(showroom),
                                                                                 area->levelId);
                                 }}});
        }
    }
    // Both calls add Kind::Workers, so on that kind's turn the NPCFactory stations of all levels
    // come before the SaleNPCFactory ones.
    AddWorkerFactories<NPCFactory, NPCManager, NPCFactoryUpgradePrompt>(areas);
    AddWorkerFactories<SaleNPCFactory, SaleNPCManager, SaleNPCFactoryUpgradePrompt>(areas);
    if (PlayerUpgradeZone* zone = PlayerUpgradeZone::Instance()) {
        // This station belongs to no area, so no lock is tested; Reachable still demands an active
        // trigger.
        stations_.push_back({Kind::Player,
                             [zone] { return zone->playerInsideTrigger; },
                             {[] { return PlayerUpgradePrompt::GetSpeedMoney(); },
                              [] { return PlayerUpgradePrompt::GetCapacityMoney(); }}});
    }
    Engine::Current().FindObjectsOfType(prompts_, true);
}

const PlayerInsideTrigger* AutopilotUpgrades::Reachable(const Station& station) {
    const PlayerInsideTrigger* trigger = station.trigger();
    return trigger && trigger->gameObject().activeInHierarchy() ? trigger : nullptr;
}

// Goes once round the kinds and returns at the first station whose offer fits the budget. If none
// does, the station stays null and worthBuying tells whether one is being saved for.
AutopilotUpgrades::Choice AutopilotUpgrades::Next(int money, int budget) const {
    Choice choice;
    for (int step = 0; step < kKindCount; ++step) {
        // With turn_ at 3 the order is Workers, Player, Line, Parking, Showroom.
        const auto kind = static_cast<Kind>((turn_ + step) % kKindCount);
        for (const Station& station : stations_) {
            if (station.kind != kind) continue;
            const PlayerInsideTrigger* trigger = Reachable(station);
            if (!trigger) continue;
            // The panel's money button that a tap would press: its first slot the purse covers.
            std::optional<int> offered;
            int cheapest = INT_MAX;
            for (const auto& price : station.prices) {
                const int value = price();
                // Slot order decides the offer, not price. With 500 in hand and slots at 400 and
                // 100, the offer is 400 and the cheapest 100; a budget of 300 then passes the
                // station over.
                if (value <= money && !offered) offered = value;
                cheapest = std::min(cheapest, value);
            }
            if (offered && *offered <= budget) return {trigger, true};
            // Worth saving for while the purse is short of it. Once the purse covers it but the panel would
            // sell a dearer slot first, the money goes elsewhere and this one comes round again later.
            if (cheapest <= budget && cheapest > money) choice.worthBuying = true;
        }
    }
    return choice;
}

UpgradePrompt* AutopilotUpgrades::OpenPanel() const {
    for (UpgradePrompt* prompt : prompts_) {
        if (prompt->gameObject().activeInHierarchy()) return prompt;
    }
    return nullptr;
}

// The tap goes to whichever panel is open; station merely says whose turn was used. If no
// candidate matches it, turn_ stays put although the tap was sent.
bool AutopilotUpgrades::TapBuyableButton(const PlayerInsideTrigger* station) {
    UpgradePrompt* panel = OpenPanel();
    const BetterButton* button = panel ? panel->BuyableMoneyButton() : nullptr;
    if (!button) return false;
    TapMiddleOf(*button);
    for (const Station& candidate : stations_) {
        // After Showroom, kind 2, turn_ becomes 3; after Player, kind 4, it wraps to 0.
        if (Reachable(candidate) == station) turn_ = (static_cast<int>(candidate.kind) + 1) % kKindCount;
    }
    return true;
}

// Also returns false when the open panel has no close button, so false does not prove that the
// screen is clear.
bool AutopilotUpgrades::CloseOpenPanel() {
    const UpgradePrompt* panel = OpenPanel();
    if (!panel || !panel->closeBtn) return false;
    TapMiddleOf(*panel->closeBtn);
    return true;
}

}  // namespace gy
