#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/PlayTally.h"
#include "platform/scene/Engine.h"
#include "platform/storage/SettingsStore.h"

namespace gy {
class Autopilot;
}

namespace gy::bench {

// Heap blocks the whole program has asked for so far: malloc, calloc, realloc and the aligned forms, so C
// libraries (SQLite, SDL) count as well as operator new. -1 where a sanitizer owns the allocator.
long AllocationCount();

// The first factory scene in full swing, as a player keeps it: the bot starts with 80 boxes, which fill the
// line's zone so that every machine stays busy; 29 finished cars stand in a 30-car parking; the bot picks
// cars up and delivers them to the showroom, where they are sold; 100 money piles lie on the showroom floor
// and the sales throw more, which the bot collects, so money is saved as it comes; the runner container
// holds 150 more boxes. Saved keys go
// to a real save file in a temporary folder, written as the game writes them. `idleBoxes` extra boxes lie
// loose in rows outside the factory's walls: active and shown, but touched by nothing, as stored boxes are.
//
// With FactorySize::FiveAreas every area of the factory is open and in the same state at once: each line's
// zone holds 80 boxes of its colour (more than the timed frames use up), each 30-car parking holds 29 cars,
// each showroom floor 150 money piles, and the runner container 30 boxes of every colour; the bot drives
// between them all.
enum class FactorySize { FirstArea, FiveAreas };
// With Workers::AllHired every worker factory of the open areas is saved at its last count stage, so each
// has three forklifts or three sale workers at work beside the bot.
enum class Workers { None, AllHired };

class FactoryInFullSwing {
public:
    explicit FactoryInFullSwing(int idleBoxes = 0, FactorySize size = FactorySize::FirstArea,
                                Workers workers = Workers::None);
    ~FactoryInFullSwing();
    FactoryInFullSwing(const FactoryInFullSwing&) = delete;
    FactoryInFullSwing& operator=(const FactoryInFullSwing&) = delete;

    // Times one frame per benchmark iteration, the bot buying nothing meanwhile, and reports per frame: its
    // cost in ms, the heap blocks it asked for (and how many frames asked for any), and what the factory did
    // while timed (cars produced and sold, per game second too, and the lines whose zones still held boxes at
    // the end, and the workers' trips and the boxes they delivered).
    void Measure(benchmark::State& state);

private:
    std::filesystem::path folder_;
    std::unique_ptr<SettingsStore> save_;
    std::unique_ptr<Engine> engine_;
    Autopilot* bot_ = nullptr;
    PlayTally::Figures figures_;
};

}  // namespace gy::bench
