#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace gy {

class FactoryArea;
class RunnerContainer;

// The boxes a brand-new game starts with, waiting in the runner container so the very first visit can make
// and sell a car before the player has played a run. They are given once per save: boxes come from runs
// (and, once hired, from the workers), so restarting the game earns nothing. The save is marked when the
// player first takes one of them, so a visit that never touched them writes nothing and the next one offers
// them again. Stored boxes are not saved: whatever is left in the container at quitting is gone.
class FactoryStock : public Component {
public:
    // Enough for the first sales of the first area's line; a run brings more than this.
    static constexpr int kStarterBoxes = 10;
    // Saved once a starter box has been taken; its presence is what makes a save no longer fresh.
    static constexpr std::string_view kStarterGivenKey = "StarterStockGiven";

    RunnerContainer* container = nullptr;
    std::vector<FactoryArea*> areas;  // in level order; the boxes take the colour of the first open one
    int amount = kStarterBoxes;

    void Start() override;
    // Watches for the first box taken, then rests.
    void Update() override;

private:
    std::size_t given_ = 0;  // boxes on the container's side right after giving them
};

}  // namespace gy
