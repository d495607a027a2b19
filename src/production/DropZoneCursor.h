#pragma once

#include <array>

#include "carrying/CargoType.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace gy {

class ResourceContainer;
class WorldCursor;

// The colour arrows around the player: one per colour of box being carried, each pointing at the drop
// zone of the line of that colour. Finished cars carried from parking raise no arrow.
class DropZoneCursor : public Component {
public:
    // The children's colours, child 0 first.
    static constexpr std::array<CargoType, kCargoTypeCount> kChildColours{
        CargoType::YELLOW, CargoType::RED, CargoType::ORANGE, CargoType::GREEN, CargoType::BLUE};

    Ref<ResourceContainer> container;  // the player's stack
    std::array<WorldCursor*, kCargoTypeCount> cursors{};  // by CargoType, built on Start

    WorldCursor* Cursor(CargoType type) const { return cursors[static_cast<std::size_t>(type)]; }

    void Start() override;
    void OnDestroy() override;

private:
    void MapChildren();
    void PointAtDropZones();
    void ShowCarriedColours();

    SignalConnection stackConnection_ = 0;
};

}  // namespace gy
