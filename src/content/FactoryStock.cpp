#include "content/FactoryStock.h"

#include "runner/RunnerContainer.h"

namespace gy {

void FactoryStock::Start() {
    // The left side is where the runner's bands deliver, so that is where the stock waits too.
    if (container) container->StoreNewBoxes(RunnerContainer::kRightSide + 1, type, amount);
}

}  // namespace gy
