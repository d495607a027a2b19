#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "carrying/CargoType.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace gy {

class ResourceItem;

// Counts what a level scene achieved for the run's report, whoever plays it: money earned and spent (on upgrades too), boxes
// delivered to the lines, cars that left the lines, cars sold and when the first sale was made. It listens
// to every line and showroom of the scene, those of areas still locked included.
class PlayTally : public Component {
public:
    struct Figures {
        std::int64_t moneyEarned = 0;
        std::int64_t moneySpent = 0;
        std::int64_t moneySpentOnUpgrades = 0;  // through the upgrade panels' money buttons
        int boxesDelivered = 0;
        std::array<int, kCargoTypeCount> boxesDeliveredByColour{};  // in CargoType order
        int carsProduced = 0;
        int carsSold = 0;
        std::optional<double> firstSaleSeconds;  // game time; empty until the first sale
    };
    // Where the counts go; the run owns it, so it outlives scene changes.
    Figures* figures = nullptr;

    void Start() override;
    void OnDestroy() override;

private:
    void Listen(Signal<ResourceItem*>* signal, void (PlayTally::*count)(ResourceItem*));
    void CountBox(ResourceItem* box);
    void CountCar(ResourceItem*) { ++figures->carsProduced; }
    void CountSale(ResourceItem*);

    int lastMoney_ = 0;
    ScopedConnection<int, bool> moneyConnection_;
    ScopedConnection<int> upgradeConnection_;
    std::vector<ScopedConnection<ResourceItem*>> connections_;
};

}  // namespace gy
