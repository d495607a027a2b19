#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace gy {

class FactoryArea;
class RunnerContainer;

// The boxes a brand-new game starts with, waiting in the runner container so the very first visit can make
// and sell a car before the player has played a run. They are given once per save, never again: boxes come
// from runs (and, once hired, from the workers), so restarting the game earns nothing. Stored boxes are not
// saved, so whatever a player leaves in the container at quitting is gone with the visit.
class FactoryStock : public Component {
public:
    // Enough for the first sales of the first area's line; a run brings more than this.
    static constexpr int kStarterBoxes = 10;
    // Saved once the starter boxes have been given; its presence is what makes a save no longer fresh.
    static constexpr std::string_view kStarterGivenKey = "StarterStockGiven";

    RunnerContainer* container = nullptr;
    std::vector<FactoryArea*> areas;  // in level order; the boxes take the colour of the first open one
    int amount = kStarterBoxes;

    void Start() override;
};

}  // namespace gy
