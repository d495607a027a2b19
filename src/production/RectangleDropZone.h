#pragma once

#include <utility>
#include <vector>

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "production/SlotLayout.h"

namespace gy {

// A counted grid of spots in layers (money piles, runner boxes). Callers take the next spot's place, then
// reserve it with IncreaseCount and free it with DecreaseCount once what lay there is gone.
// Kept inline so that every folder placing things on a grid can use it without linking production.
class RectangleDropZone : public Component {
public:
    static constexpr int MaxCount = 150;

    float yOffset = 0.5f;  // height of one layer
    std::vector<Transform*> basePlaces;
    int count = 0;  // spots in use

    // The next free spot's position and the forward direction of its base spot.
    std::pair<Vec3, Vec3> GetPositionAndRotation() const {
        const SlotLayout layout{basePlaces, yOffset, transform()};
        return {layout.Position(count), layout.Base(count).forward()};
    }
    bool CanGetPosition() const { return count < MaxCount; }
    void IncreaseCount() { ++count; }
    // Never below 0: an extra release must not turn the next spot into a negative index.
    void DecreaseCount() {
        if (count > 0) --count;
    }
    void ResetCount() { count = 0; }
};

}  // namespace gy
