#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/RunTally.h"
#include "carrying/CargoType.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace gy {

class Forklift;
class ResourceItem;
class WorkerFactory;

// Counts what a level scene achieved for the run's report, whoever plays it: money earned and spent (on
// upgrades too), boxes delivered to the lines, cars that left the lines, cars sold and when the first sale was
// made, what the workers did and what the runs brought. It listens to every line, showroom and worker
// factory of the scene, those of areas still locked included.
class PlayTally : public Component {
public:
    // One worker factory's trips: deliveries that got to their drop zone.
    struct WorkerTrips {
        int trips = 0;
        // The longest any of its workers went between two trips (game seconds), from when it started work.
        double longestGapSeconds = 0.0;
        // Per worker of the open scene, in the factory's order: its last trip, or when it started work.
        std::vector<double> lastTripSeconds;
    };
    struct Figures {
        std::int64_t moneyEarned = 0;
        std::int64_t moneySpent = 0;
        std::int64_t moneySpentOnUpgrades = 0;  // through the upgrade panels' money buttons
        int boxesDelivered = 0;
        std::array<int, kCargoTypeCount> boxesDeliveredByColour{};  // in CargoType order
        int carsProduced = 0;
        int carsSold = 0;
        std::optional<double> firstSaleSeconds;  // game time; empty until the first sale
        int boxesDeliveredByWorkers = 0;         // boxes a forklift put into a drop zone
        std::map<std::string, WorkerTrips> workerTrips;  // by the factory's registry id
        RunTally::Counts runs;
    };
    // Where the counts go; the run owns it, so it outlives scene changes.
    Figures* figures = nullptr;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Listen(Signal<ResourceItem*>* signal, void (PlayTally::*count)(ResourceItem*));
    void CountBox(ResourceItem* box);
    void CountCar(ResourceItem*) { ++figures->carsProduced; }
    void CountSale(ResourceItem*);
    void ListenToWorkers(WorkerFactory& factory, const std::string& id, bool deliversBoxes);
    void JoinWorker(Forklift& worker, WorkerTrips& trips);
    void CountTrip(Forklift& worker);

    struct WorkerPlace {
        WorkerTrips* trips;
        std::size_t index;  // in trips->lastTripSeconds
    };

    int lastMoney_ = 0;
    ScopedConnection<int, bool> moneyConnection_;
    ScopedConnection<int> upgradeConnection_;
    std::vector<ScopedConnection<ResourceItem*>> connections_;
    std::vector<ScopedConnection<Forklift&>> workerConnections_;
    std::vector<ScopedConnection<int>> loadConnections_;
    std::unordered_map<const Forklift*, WorkerPlace> workers_;
    RunTally runs_;
};

}  // namespace gy
