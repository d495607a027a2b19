#include "content/FactoryStock.h"

#include <algorithm>

#include "content/FactoryArea.h"
#include "platform/storage/PlayerPrefs.h"
#include "runner/RunnerContainer.h"

namespace gy {

void FactoryStock::Start() {
    if (!container || PlayerPrefs::HasKey(kStarterGivenKey)) return;
    const auto open = std::find_if(areas.begin(), areas.end(), [](const FactoryArea* area) { return area->IsOpen(); });
    if (open == areas.end()) return;
    // The left side is where the runner's bands deliver, so that is where the starter boxes wait too.
    container->StoreNewBoxes(RunnerContainer::kRightSide + 1, (*open)->cargoType, amount);
    PlayerPrefs::SetInt(kStarterGivenKey, 1);
}

}  // namespace gy
