#pragma once

#include <nlohmann/json.hpp>

#include "app/PlayTally.h"

namespace gy {

// Watches a headless run from outside the game, without taking part in it: nothing it does reaches the
// scene, so a watched run plays exactly as an unwatched one.
class RunObserver {
public:
    virtual ~RunObserver() = default;
    // The first scene is on its way and the tally is counting into `tally`.
    virtual void Started(const PlayTally::Figures& tally) = 0;
    // After every frame, with the game's clock at the end of it.
    virtual void AfterFrame() = 0;
    // The run is over; `report` is what --report prints.
    virtual void Finished(const nlohmann::json& report) = 0;
};

}  // namespace gy
