#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace gy {

class ResourceItem;

// One band of a car drop zone: a box hops onto it and slides along it into the runner container.
class DropZoneResourceStack : public Component {
public:
    static constexpr float kHopHeight = 0.3f;
    static constexpr float kHopBack = 5.0f;  // the hop lands this far behind the box's start
    static constexpr float kJumpPower = 1.0f;
    static constexpr float kJumpDuration = 0.5f;
    static constexpr float kSlideLength = 5.0f;  // the slide ends this far ahead of the band
    static constexpr float kSlideSpeed = 17.5f;  // units a second

    Transform* stackStartPivot = nullptr;
    float distanceBetweenBoxes = 1.0f;

    std::vector<ResourceItem*>& ResourceItems() { return resourceItems; }
    // Carries `item` (already a child of the drop zone) along this band into the container side `id`
    // names (RunnerContainer's ids: 0 the right side, any other the left).
    void AddResourceToStack(ResourceItem* item, int id);

    std::vector<ResourceItem*> resourceItems;
};

}  // namespace gy
