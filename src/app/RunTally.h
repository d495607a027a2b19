#pragma once

#include <vector>

#include "platform/scene/Ref.h"

namespace gy {

class CarDropZone;
class CollectableCar;
class CollectableCarStackManager;
class Player;
class ResourceItem;
class RunnerContainer;
class RunnerLevelGeneratorManager;
class Transform;

// Counts what the runs of a level scene brought, for the report: runs that reached their end, cars that
// joined the line (picked up or added by gates), cars a drop gate (or the end of a run) turned into boxes,
// and those boxes once the bands have put them into the runner container. The runner raises no
// notification for these, so the tally watches, once a frame, the player's mode, the line of cars, the
// played level's drop zone and the container. The line only grows at its end and keeps its order, so the
// cars new this frame are those past the last one it still shares with the frame before.
class RunTally {
public:
    struct Counts {
        int runsPlayed = 0;
        int carsCollected = 0;
        int carsDropped = 0;
        int boxesFromRuns = 0;
    };

    // Finds the scene's player and runner parts; a scene without them counts nothing.
    void Find();
    void Watch(Counts& counts);

private:
    void WatchLine(Counts& counts);
    void WatchBoxes(Counts& counts);

    // Looked up once: a singleton missing from the scene would be searched for on every call.
    Ref<Player> player_;
    Ref<CollectableCarStackManager> lineManager_;
    Ref<RunnerLevelGeneratorManager> levels_;
    Ref<RunnerContainer> container_;
    bool inRun_ = false;
    std::vector<const CollectableCar*> line_;  // last frame's, the vehicle's own car first
    std::vector<Ref<ResourceItem>> onBands_;  // boxes of dropped cars on their way to the container
    // The drop zone's children as they stood last frame: only those new since then can be new boxes, so
    // the bands and stacks that always stand there are not searched for a box every frame.
    Ref<const CarDropZone> watchedZone_;
    std::vector<Ref<const Transform>> zoneChildren_;
};

}  // namespace gy
