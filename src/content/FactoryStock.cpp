#include "content/FactoryStock.h"

#include <cstddef>

#include "content/FactoryArea.h"
#include "runner/RunnerContainer.h"

namespace gy {

void FactoryStock::Start() {
    for (std::size_t i = 0; i < areas.size() && i < unlocks_.size(); ++i) {
        FactoryArea* area = areas[i];
        const CargoType type = area->cargoType;
        if (area->IsOpen()) {
            Store(type);
        } else {
            unlocks_[i].Connect(area->PendingTrigger(), &UnlockableTrigger::OnUnlocked,
                                [this, type] { Store(type); });
        }
    }
}

void FactoryStock::Store(CargoType type) {
    // The left side is where the runner's bands deliver, so that is where the stock waits too.
    if (container) container->StoreNewBoxes(RunnerContainer::kRightSide + 1, type, amount);
}

}  // namespace gy
