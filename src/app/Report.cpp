/*
 * Builds the JSON pieces of the run's report from the open scene, the saved progression and the
 * totals PlayTally gathered. The area and worker figures look at live objects, so they must be
 * taken while the engine and its scene exist. BuildReport needs only the settings store and the
 * JSON handed to it, and so can run after the engine is gone.
 */
#include "app/Report.h"

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "content/FactoryArea.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "progression/SavedStages.h"
#include "progression/UnlockableAreaUtilities.h"
#include "progression/areas/UnlockableTrigger.h"
#include "workers/NPCFactory.h"
#include "workers/NPCManager.h"
#include "workers/SaleNPCFactory.h"
#include "workers/SaleNPCManager.h"

namespace gy {

namespace {

// The pad's own label while it takes payments; from the saved progression, as a restart would show it,
// once the pad is gone.
int RemainingPrice(const FactoryArea& area, float progression) {
    // A pending pad wins over the saved progression, since its current fill is what the label is
    // worked out from.
    if (const UnlockableTrigger* pad = area.PendingTrigger()) {
        return pad->RemainingAt(pad->currentFillAmount);  // the figure on its label
    }
    if (area.IsOpen()) return 0;
    // Progression is a percentage of the price: 30 of a price of 250 leaves 250 - 75 = 175.
    // Fractions are cut off, so half of 99 leaves 49, and progression above 100 gives 0 instead of
    // a negative price.
    const double price = UnlockableAreaUtilities::GetUnlockPrice(area.unlockLevelId);
    return static_cast<int>(std::max(0.0, std::trunc(price - progression / 100.0 * price)));
}

// Works for both kinds of manager, as each has an Instance and a list of entries with an id and a
// factory. A scene without the manager adds nothing.
template <typename Manager>
void AddWorkerFactories(nlohmann::json& entries, const PlayTally::Figures& tally) {
    const Manager* manager = Manager::Instance();
    if (!manager) return;
    const double now = Time::time();
    for (const auto& entry : manager->npcFactoryData) {
        if (!entry.TargetRef) continue;
        const auto found = tally.workerTrips.find(entry.id);
        // A factory the tally has no entry for is still listed, with zero trips and a zero gap.
        const PlayTally::WorkerTrips trips = found != tally.workerTrips.end() ? found->second : PlayTally::WorkerTrips{};
        double longestGap = trips.longestGapSeconds;
        // The stored gap covers only waits that ended with a trip, so the wait each worker is in
        // now is compared too. With a stored gap of 120 s, a last trip at 100 s and now at 400 s,
        // the result is 300 s; without this step a worker that stopped delivering would not show.
        for (double last : trips.lastTripSeconds) longestGap = std::max(longestGap, now - last);
        entries[entry.id] = {{"count", entry.TargetRef->slaves.size()},
                             {"speedStage", static_cast<int>(entry.TargetRef->speedStage)},
                             {"trips", trips.trips},
                             {"longestTripGapSeconds", longestGap}};
    }
}

}  // namespace

nlohmann::json BuildReport(SettingsStore& store, const nlohmann::json& extras) {
    // A run that ended before its figures were filled passes a null value here; the report then
    // holds the saved keys alone.
    nlohmann::json report = extras.is_object() ? extras : nlohmann::json::object();
    nlohmann::json prefs = nlohmann::json::object();
    for (const PrefEntry& entry : store.AllEntries()) {
        // Visiting the variant stores each value with its own type, so integers, floats and texts
        // stay distinct in the JSON.
        std::visit([&](const auto& value) { prefs[entry.key] = value; }, entry.value);
    }
    // Set last, so it replaces a "prefs" entry the extras might bring.
    report["prefs"] = std::move(prefs);
    return report;
}

void AddTallyFigures(nlohmann::json& figures, const PlayTally::Figures& tally) {
    figures["moneyEarned"] = tally.moneyEarned;
    figures["moneySpent"] = tally.moneySpent;
    figures["moneySpentOnUpgrades"] = tally.moneySpentOnUpgrades;
    figures["boxesDelivered"] = tally.boxesDelivered;
    figures["boxesDeliveredByColour"] = tally.boxesDeliveredByColour;
    figures["carsProduced"] = tally.carsProduced;
    figures["carsSold"] = tally.carsSold;
    // Null, not 0, marks a run without a sale, as 0 would read as a sale at the very start.
    figures["firstSaleSeconds"] = tally.firstSaleSeconds ? nlohmann::json(*tally.firstSaleSeconds) : nullptr;
    figures["boxesDeliveredByWorkers"] = tally.boxesDeliveredByWorkers;
    figures["runsPlayed"] = tally.runs.runsPlayed;
    figures["carsCollected"] = tally.runs.carsCollected;
    figures["carsDropped"] = tally.runs.carsDropped;
    figures["boxesFromRuns"] = tally.runs.boxesFromRuns;
}

nlohmann::json AreasReport() {
    std::vector<FactoryArea*> areas;
    Engine::Current().FindObjectsOfType(areas, true);
    std::sort(areas.begin(), areas.end(),
              [](const FactoryArea* a, const FactoryArea* b) { return a->levelId < b->levelId; });
    nlohmann::json entries = nlohmann::json::array();
    for (const FactoryArea* area : areas) {
        if (!area->behindUnlockZone) continue;
        // The raw value goes to RemainingPrice, which has its own floor at zero; only the printed
        // percentage is clamped to 0..100.
        const float progression = UnlockableAreaUtilities::GetProgression(area->unlockId);
        entries.push_back({{"id", area->unlockId},
                           {"level", area->unlockLevelId},
                           {"unlocked", area->IsOpen()},
                           {"paidPercent", std::clamp(progression, 0.0f, 100.0f)},
                           {"remaining", RemainingPrice(*area, progression)}});
    }
    return entries;
}

nlohmann::json WorkersReport(const PlayTally::Figures& tally) {
    // Both managers write into one object keyed by id, so their ids must differ: a repeated id
    // would replace the earlier entry.
    nlohmann::json entries = nlohmann::json::object();
    AddWorkerFactories<NPCManager>(entries, tally);
    AddWorkerFactories<SaleNPCManager>(entries, tally);
    return entries;
}

nlohmann::json UpgradesReport() {
    nlohmann::json stages = nlohmann::json::object();
    for (const SavedStage& saved : SavedStages()) stages[saved.key] = saved.stage;
    return stages;
}

}  // namespace gy
