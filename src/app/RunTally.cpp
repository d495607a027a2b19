/*
 * Derives its counts by comparing the scene with what it looked like at the previous call. Find
 * must come first to look up the parts; Watch then checks the player's mode, the car line and the
 * drop zone in turn, and remembers each for the next call. It has to be called every frame, since
 * whatever comes and goes between two calls leaves no trace.
 */
#include "app/RunTally.h"

#include <algorithm>

#include "carrying/Player.h"
#include "carrying/ResourceItem.h"
#include "platform/scene/GameObject.h"
#include "runner/CarDropZone.h"
#include "runner/CollectableCarStackManager.h"
#include "runner/RunnerContainer.h"
#include "runner/RunnerLevelGenerator.h"
#include "runner/RunnerLevelGeneratorManager.h"

namespace gy {

void RunTally::Find() {
    player_ = Player::Instance();
    lineManager_ = CollectableCarStackManager::Instance();
    levels_ = RunnerLevelGeneratorManager::Instance();
    container_ = RunnerContainer::Instance();
}

void RunTally::Watch(Counts& counts) {
    const Player* player = player_.get();
    const bool inRun = player && player->CurrentState() == PlayerState::Runner;
    // A run counts when the player leaves the Runner state, so one still going when the report is
    // made is not included.
    if (inRun_ && !inRun) ++counts.runsPlayed;
    inRun_ = inRun;
    WatchLine(counts);
    WatchBoxes(counts);
}

void RunTally::WatchLine(Counts& counts) {
    const CollectableCarStackManager* manager = lineManager_.get();
    if (!manager) return;
    const std::vector<CollectableCar*>& line = manager->StackList();
    // Cars leave from anywhere but join only at the end: walk both lines together, skipping those gone.
    std::size_t kept = 0;
    std::size_t shared = 0;
    // Example: last frame V A B C, now V B C D. V matches, A is passed over as gone, B and C
    // match, so `shared` ends at 3 and only D is new.
    for (; kept < line_.size() && shared < line.size(); ++kept) {
        if (line_[kept] == line[shared]) ++shared;
    }
    // Entry 0 is the vehicle's own car, there from the start.
    const std::size_t firstNew = std::max<std::size_t>(shared, 1);
    // Comparing first matters because the sizes are unsigned: an empty line minus 1 would wrap to
    // a huge number.
    if (line.size() > firstNew) counts.carsCollected += static_cast<int>(line.size() - firstNew);
    line_.assign(line.begin(), line.end());
}

void RunTally::WatchBoxes(Counts& counts) {
    const RunnerLevelGeneratorManager* levels = levels_.get();
    const RunnerLevelGenerator* played = levels ? levels->LastPlayedLevel() : nullptr;
    const CarDropZone* zone = played ? played->CurrentCarDropZone() : nullptr;
    const RunnerContainer* container = container_.get();
    // A box that left its band is either in the container now or gone with its level.
    std::erase_if(onBands_, [&](const Ref<ResourceItem>& box) {
        // An empty reference means the box was destroyed, so it is dropped uncounted.
        if (!box) return true;
        const Transform* parent = box->transform().parent();
        if (zone && parent == &zone->transform()) return false;
        // The box leaves onBands_ right after this, so it is counted only once.
        if (container && parent == &container->transform()) ++counts.boxesFromRuns;
        return true;
    });
    // Another zone, or none, makes the remembered children meaningless; with an empty list every
    // child of the new zone is examined.
    if (watchedZone_.get() != zone) {
        watchedZone_ = zone;
        zoneChildren_.clear();
    }
    if (!zone) return;
    const std::vector<Transform*>& children = zone->transform().children();
    // The size check catches children removed from the end, where all that remain still match
    // their old positions.
    bool changed = children.size() != zoneChildren_.size();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Transform* child = children[i];
        if (i < zoneChildren_.size() && zoneChildren_[i] == child) continue;
        changed = true;
        // A removal shifts the later children. If belt, box1, box2 becomes belt, box2, then box2
        // differs from the old entry at its position but is found here and not taken for new.
        if (std::any_of(zoneChildren_.begin(), zoneChildren_.end(), [child](const Ref<const Transform>& seen) { return seen == child; }))
            continue;
        ResourceItem* box = child->gameObject().GetComponent<ResourceItem>();
        // Children that are not boxes, and boxes already being followed, are not counted.
        if (!box || std::any_of(onBands_.begin(), onBands_.end(), [box](const Ref<ResourceItem>& on) { return on == box; }))
            continue;
        onBands_.push_back(box);
        ++counts.carsDropped;
    }
    if (changed) zoneChildren_.assign(children.begin(), children.end());
}

}  // namespace gy
