/*
 * Turns the signals of a level scene into running totals in a Figures that the run owns. Start
 * takes the opening balance and subscribes to money, upgrades, lines, showrooms and workers; the
 * callbacks then add to the totals as things happen. Runs are the exception: Update polls them
 * through RunTally. `figures` must be set before Start, which otherwise subscribes to nothing, and
 * OnDestroy drops the subscriptions because their callbacks point back at this component.
 */
#include "app/PlayTally.h"

#include <algorithm>

#include "carrying/ResourceItem.h"
#include "frame/GameEconomy.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "production/ConveyorMachineFactory.h"
#include "production/DropZone.h"
#include "production/PathController.h"
#include "progression/prompts/UpgradePrompt.h"
#include "sales/SaleArea.h"
#include "workers/NPCFactory.h"
#include "workers/NPCManager.h"
#include "workers/SaleNPCFactory.h"
#include "workers/SaleNPCManager.h"

namespace gy {

void PlayTally::Start() {
    if (!figures) return;
    runs_.Find();
    lastMoney_ = GameEconomy::PlayerMoney();
    // The signal carries the new balance, not the amount, so the amount is the distance from the
    // last balance seen: 100 to 130 adds 30 earned, then 130 to 50 adds 80 spent. That is why
    // lastMoney_ is read before subscribing.
    moneyConnection_ = ScopedConnection<int, bool>(GameEconomy::OnPlayerMoneyUpdate, [this](int money, bool up) {
        if (up) {
            figures->moneyEarned += money - lastMoney_;
        } else {
            figures->moneySpent += lastMoney_ - money;
        }
        lastMoney_ = money;
    });
    upgradeConnection_ = ScopedConnection<int>(UpgradePrompt::OnMoneyUpgrade,
                                               [this](int price) { figures->moneySpentOnUpgrades += price; });
    std::vector<ConveyorMachineFactory*> lines;
    Engine::Current().FindObjectsOfType(lines, true);
    for (ConveyorMachineFactory* line : lines) {
        Listen(line->Zone() ? &line->Zone()->OnItemCollected : nullptr, &PlayTally::CountBox);
        Listen(line->pathController ? &line->pathController->OnCarLeftLine : nullptr, &PlayTally::CountCar);
    }
    std::vector<SaleArea*> showrooms;
    Engine::Current().FindObjectsOfType(showrooms, true);
    for (SaleArea* showroom : showrooms) {
        Listen(showroom->Zone() ? &showroom->Zone()->OnItemCollected : nullptr, &PlayTally::CountSale);
    }
    if (const NPCManager* manager = NPCManager::Instance()) {
        for (const auto& entry : manager->npcFactoryData) {
            if (entry.TargetRef) ListenToWorkers(*entry.TargetRef, entry.id, true);
        }
    }
    if (const SaleNPCManager* manager = SaleNPCManager::Instance()) {
        for (const auto& entry : manager->npcFactoryData) {
            if (entry.TargetRef) ListenToWorkers(*entry.TargetRef, entry.id, false);
        }
    }
}

void PlayTally::Update() {
    if (figures) runs_.Watch(figures->runs);
}

void PlayTally::ListenToWorkers(WorkerFactory& factory, const std::string& id, bool deliversBoxes) {
    // Creates the entry on first use, so a factory is listed even with no trips. A std::map keeps
    // its elements in place when others are inserted, which lets the callback below and workers_
    // hold on to this reference.
    WorkerTrips& trips = figures->workerTrips[id];
    trips.lastTripSeconds.clear();  // the workers of an earlier visit are gone
    // Workers already in the factory are joined by hand; the OnWorkerAdded subscription below
    // takes care of those that come later.
    for (Forklift* worker : factory.slaves) {
        if (worker) JoinWorker(*worker, trips);
    }
    workerConnections_.emplace_back(factory.OnWorkerAdded, [this, &trips](Forklift& worker) { JoinWorker(worker, trips); });
    workerConnections_.emplace_back(factory.OnTripCompleted, [this](Forklift& worker) { CountTrip(worker); });
    if (deliversBoxes) {
        loadConnections_.emplace_back(factory.OnLoadsTaken, [this](int boxes) { figures->boxesDeliveredByWorkers += boxes; });
    }
}

void PlayTally::JoinWorker(Forklift& worker, WorkerTrips& trips) {
    // The index is read before push_back, so it names the slot the next line fills. A worker that
    // joins at 40 s and ends its first trip at 55 s thus counts a gap of 15 s.
    workers_[&worker] = {&trips, trips.lastTripSeconds.size()};
    trips.lastTripSeconds.push_back(Time::time());
}

void PlayTally::CountTrip(Forklift& worker) {
    const auto found = workers_.find(&worker);
    if (found == workers_.end()) return;
    WorkerTrips& trips = *found->second.trips;
    double& last = trips.lastTripSeconds[found->second.index];
    const double now = Time::time();
    ++trips.trips;
    // The gap must be measured before `last` moves to now, or it would be zero for every trip.
    trips.longestGapSeconds = std::max(trips.longestGapSeconds, now - last);
    last = now;
}

void PlayTally::Listen(Signal<ResourceItem*>* signal, void (PlayTally::*count)(ResourceItem*)) {
    // A null signal stands for a line or showroom without that part and is skipped, so Start need
    // not check.
    if (signal) connections_.emplace_back(*signal, [this, count](ResourceItem* item) { (this->*count)(item); });
}

void PlayTally::CountBox(ResourceItem* box) {
    ++figures->boxesDelivered;
    // A null box gets an index one past the last colour: it counts in the total but in no colour.
    const auto colour = box ? static_cast<std::size_t>(box->CurrentType()) : figures->boxesDeliveredByColour.size();
    if (colour < figures->boxesDeliveredByColour.size()) ++figures->boxesDeliveredByColour[colour];
}

void PlayTally::CountSale(ResourceItem*) {
    ++figures->carsSold;
    // Figures outlive the scene, so the first sale of a later scene leaves the time alone.
    if (!figures->firstSaleSeconds) figures->firstSaleSeconds = Time::time();
}

void PlayTally::OnDestroy() {
    // The lines and showrooms die in the same sweep; let go of their signals while they still exist.
    connections_.clear();
    workerConnections_.clear();
    loadConnections_.clear();
    moneyConnection_.Reset();
    upgradeConnection_.Reset();
}

}  // namespace gy
