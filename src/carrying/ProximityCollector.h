#pragma once

#include <span>
#include <vector>

#include "platform/physics/LayerMask.h"
#include "platform/scene/Component.h"

namespace gy {

class Collider;

// The common part of the player's two pickers: what lies on `layerMask` within `pickRadius` of the
// player, in a column 20 units high, at most `maxPickCount` colliders a frame, found into one buffer that
// is made at start and reused, so picking allocates nothing.
class ProximityCollector : public Component {
public:
    static constexpr float kColumnHeight = 20.0f;

    float pickRadius = 3.0f;
    int maxPickCount = 10;
    LayerMask layerMask;

    void Start() override;

protected:
    std::span<Collider* const> FindNearby();

private:
    std::vector<Collider*> buffer_;
};

}  // namespace gy
