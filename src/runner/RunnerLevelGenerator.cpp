/*
 * Fills a row of slots with islands made from named templates. GenerateLevel places the finish and
 * the start, then the gated islands in random free slots, and last the default islands in what
 * remains. CreateIsland records every island it makes in _generatedIslands and marks its slot as
 * taken in _isIslandIndexEmpty, which the later steps read to find free slots. GenerateLevel does
 * not remove earlier islands, so a rebuild needs ClearLevel first.
 */
#include "runner/RunnerLevelGenerator.h"

#include <algorithm>

#include "carrying/ResourceItem.h"
#include "platform/core/Log.h"
#include "platform/core/Quat.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Tweens.h"
#include "runner/CarDropZone.h"
#include "runner/FinishRunnerLevelIsland.h"
#include "runner/MidRunnerLevelIsland.h"
#include "runner/StartRunnerLevelIsland.h"

namespace gy {

void RunnerLevelGenerator::Start() { GenerateLevel(); }

// The forward is normalized, so the spacing is exact: with 20 between islands, slot 3 lies 60
// units from the pivot.
Vec3 RunnerLevelGenerator::SlotPosition(int index) const {
    const Transform& pivot = startPivot ? *startPivot : transform();
    return pivot.position() + pivot.forward().normalized() * (lenghtBetweenIslands * static_cast<float>(index));
}

// Random::Range leaves out its upper bound, hence the + 1: a min of 1 and a max of 3 can give 1, 2
// or 3.
int RunnerLevelGenerator::DrawCount(int min, int max) { return Random::Range(min, max + 1); }

// Returns null when the template makes no object or no island. The slot is marked only after both
// checks, so a failed middle slot stays free for a later step.
RunnerLevelIsland* RunnerLevelGenerator::CreateIsland(const std::string& templateName, int slot) {
    Transform* parent = modelHolder ? modelHolder : &transform();
    GameObject* object = Templates::Make(templateName, parent);
    if (!object) return nullptr;
    object->transform().SetPositionAndRotation(SlotPosition(slot), Quat::identity());
    auto* island = object->GetComponent<RunnerLevelIsland>();
    if (!island) {
        Log::Error("RunnerLevelGenerator: template " + templateName + " makes no island");
        Destroy(object);
        return nullptr;
    }
    _generatedIslands.push_back(island);
    _isIslandIndexEmpty[static_cast<std::size_t>(slot)] = false;
    return island;
}

void RunnerLevelGenerator::GenerateLevel() {
    // At least two slots, so that the start and the finish never share one.
    const int slots = std::max(levelLenght, 2);
    // Must come before the first CreateIsland, which writes into this list.
    _isIslandIndexEmpty.assign(static_cast<std::size_t>(slots), true);
    _currentCarDropZone = nullptr;  // the old one went with its island

    // The finish comes first, so the middle islands' drop gates can be linked to its drop zone.
    if (auto* finish = dynamic_cast<FinishRunnerLevelIsland*>(CreateIsland(finishIsland, slots - 1))) {
        finish->Setup(*this);
        _currentCarDropZone = finish->DropZone();
    }
    if (auto* start = dynamic_cast<StartRunnerLevelIsland*>(CreateIsland(startIsland, 0))) start->Setup(*this);

    const int upgradeCount = DrawCount(minUpgradeGateAmount, maxUpgradeGateAmount);
    const int recycleCount = DrawCount(minRecycleGateAmount, maxRecycleGateAmount);
    const int adderAndMultiplierCount = DrawCount(minAdderAndMultiplierGateAmount, maxAdderAndMultiplierGateAmount);
    // Level 0 gets no upgrade gates, whatever count was drawn. Gated islands go before the default
    // ones, which take every slot still free.
    if (levelNumber != 0) SetGatedIsland(upgradeGatedIslands, upgradeCount);
    SetGatedIsland(recycleGatedIslands, recycleCount);
    SetGatedIsland(adderAndMultiplierGatedIslands, adderAndMultiplierCount);
    FillDefaultIslands();
}

// Returns -1 when no middle slot is free. The first and last slots are never offered: with 6 slots
// the search covers 1 to 4.
int RunnerLevelGenerator::DrawEmptySlot() {
    // Drawing among the empty middle slots is drawing again until an empty one comes up, without the
    // chance of drawing for ever once none is left.
    freeSlots_.clear();
    for (int slot = 1; slot + 1 < static_cast<int>(_isIslandIndexEmpty.size()); ++slot) {
        if (_isIslandIndexEmpty[static_cast<std::size_t>(slot)]) freeSlots_.push_back(slot);
    }
    if (freeSlots_.empty()) return -1;
    return freeSlots_[static_cast<std::size_t>(Random::Range(0, static_cast<int>(freeSlots_.size())))];
}

void RunnerLevelGenerator::SetGatedIsland(const std::vector<std::string>& templates, int count) {
    if (templates.empty()) return;
    // Counts attempts, so a template that fails to make an island still uses up one of `count`.
    for (int placed = 0; placed < count; ++placed) {
        const int slot = DrawEmptySlot();
        if (slot < 0) {
            // With a count of 3 and the slots running out after one island, the warning reports 2.
            Log::Warning("RunnerLevelGenerator: no free slot left for {} gated islands", count - placed);
            return;
        }
        const std::string& name = templates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(templates.size())))];
        if (auto* island = dynamic_cast<MidRunnerLevelIsland*>(CreateIsland(name, slot))) island->Setup(*this, levelNumber);
    }
}

// _lastGeneratedIsland is kept between calls, so the first default island of a rebuilt level also
// differs from the last one chosen before it, if there is another template.
void RunnerLevelGenerator::FillDefaultIslands() {
    for (int slot = 1; slot + 1 < static_cast<int>(_isIslandIndexEmpty.size()); ++slot) {
        if (!_isIslandIndexEmpty[static_cast<std::size_t>(slot)]) continue;
        if (defaultIslands.empty()) {
            Log::Error("RunnerLevelGenerator: defaultIslands is empty, slot {} stays empty", slot);
            continue;
        }
        // Never the template chosen last, unless no other one exists: drawing among the others is drawing
        // again until a different one comes up, and a single template cannot keep the draw going.
        const auto others = static_cast<int>(
            std::count_if(defaultIslands.begin(), defaultIslands.end(), [this](const std::string& name) {
                return name != _lastGeneratedIsland;
            }));
        std::string chosen;
        if (others == 0) {
            chosen = defaultIslands.front();
        } else {
            int pick = Random::Range(0, others);
            for (const std::string& name : defaultIslands) {
                if (name == _lastGeneratedIsland) continue;
                // `pick` counts only the allowed entries. With A, B, C and B chosen last, a pick
                // of 1 passes A, skips B and takes C.
                if (pick-- == 0) {
                    chosen = name;
                    break;
                }
            }
        }
        _lastGeneratedIsland = chosen;
        if (auto* island = dynamic_cast<MidRunnerLevelIsland*>(CreateIsland(chosen, slot))) {
            island->Setup(*this, levelNumber);
        }
    }
}

// Tweens are completed while the islands still exist, then the islands are destroyed, then the
// drop zone clears its resources. The slot flags and the drop zone pointer stay as they were until
// GenerateLevel resets them.
void RunnerLevelGenerator::ClearLevel() {
    if (_currentCarDropZone) {
        // Boxes still sliding along the bands land in the container now instead of going with the island.
        std::vector<ResourceItem*> travelling;
        _currentCarDropZone->gameObject().GetComponentsInChildren(travelling, true);
        for (ResourceItem* item : travelling) CompleteTweens(&item->transform());
    }
    for (RunnerLevelIsland* island : _generatedIslands) {
        if (island) Destroy(&island->gameObject());
    }
    if (_currentCarDropZone) _currentCarDropZone->ClearResources();
    _generatedIslands.clear();
}

}  // namespace gy
