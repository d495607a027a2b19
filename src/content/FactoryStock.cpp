/*
 * Stocks the runner container at Start, then compares box counts each frame until one is taken,
 * and disables itself when there is nothing left to do.
 */
#include "content/FactoryStock.h"

#include <algorithm>

#include "content/FactoryArea.h"
#include "platform/storage/PlayerPrefs.h"
#include "runner/RunnerContainer.h"

namespace gy {

void FactoryStock::Start() {
    const auto open = std::find_if(areas.begin(), areas.end(), [](const FactoryArea* area) { return area->IsOpen(); });
    if (!container || open == areas.end() || PlayerPrefs::HasKey(kStarterGivenKey)) {
        // Update reads `container` without a null check, so it must not run when there is none.
        SetEnabled(false);
        return;
    }
    // The left side is where the starter boxes wait.
    container->StoreNewBoxes(RunnerContainer::kRightSide + 1, (*open)->cargoType, amount);
    // Counts the whole left side, not just the boxes added here.
    given_ = container->leftItems.size();
}

void FactoryStock::Update() {
    if (container->leftItems.size() >= given_) return;
    PlayerPrefs::SetInt(kStarterGivenKey, 1);
    SetEnabled(false);
}

}  // namespace gy
