#pragma once

#include <vector>

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"
#include "progression/ConveyorStage.h"

namespace gy {

class ConveyorBelt;
class DropZone;
class IShowroomExport;
class ParkingArea;
class ResourceItem;
class SinglePath;

// Carries a line's boxes from its drop zone along the path to its parking area. Every animTime +
// itemRequestTime it asks the zone for its newest box (if the belt entry is clear) and jumps it onto the
// first node; each frame it then moves every free item towards its node. Items whose way is blocked or
// that a machine holds stand still, and the queue behind them stops through their spacing rays. A car the
// parking area refuses waits at the end of the path and is offered again every frame.
class PathController : public Component {
public:
    static constexpr float kJumpPower = 1.0f;
    // The newest belt item must be this far from the first node before the next one may jump on.
    static constexpr float kEntryClearance = 1.0f;
    // An item that passes its node is put exactly this far beyond it, towards the next node.
    static constexpr float kPastNodeDistance = 0.2f;
    // Below this alignment of the way to the node with the item's heading, the item has passed the node.
    static constexpr float kPassedNodeDot = -0.7f;
    static constexpr std::size_t kBeltItemsReserved = 64;

    float speed = 0.5f;           // units per second along the path
    float conveyorSpeed = 0.5f;   // scroll speed of the belt surfaces
    float itemRequestTime = 1.0f; // pause between item requests
    std::vector<ConveyorBelt*> conveyorBelts;
    SinglePath* path = nullptr;
    DropZone* targetDropZone = nullptr;
    IShowroomExport* showroomPlaces = nullptr;
    ParkingArea* parkingArea = nullptr;
    std::vector<ResourceItem*> beltObjects;  // oldest first
    std::vector<int> resourceItemTargets;    // the node index each belt item heads for
    float animTime = 0.3f;                   // the jump onto the belt
    float elapsedTime = 0.0f;                // since the last request
    // A car left the end of the line: parked, sent to the showroom, or taken while waiting there.
    Signal<ResourceItem*> OnCarLeftLine;

    // Request pause, path speed, belt scroll and belt colours of a speed stage.
    void SetSpeedStage(ConveyorStage stage);
    // Jumps the item onto the first node; it rides once it lands.
    void AddItem(ResourceItem* item);
    // Hands the oldest belt item to the showroom instead of parking.
    void TryExportShowRoom();

    void Awake() override;
    void Update() override;

private:
    void RequestItem();
    bool IsEntryClear() const;
    void MoveItems();
    // Whether the item at `index` left the belt (exported, or taken away while waiting at the end).
    bool MoveItem(std::size_t index);
    // False when the item's target was the last node.
    bool AdvanceToNextNode(std::size_t index);
    bool TryExportParkingArea();
    void RemoveFromBelt(std::size_t index);
    void LandOnBelt(ResourceItem* item);
};

}  // namespace gy
