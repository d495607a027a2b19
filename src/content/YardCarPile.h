#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gy {

// Parks finished cars in a grid around its object when the yard starts, as a production line leaves them,
// for the player to pick up.
class YardCarPile : public Component {
public:
    int columns = 4;
    int rows = 2;
    Vec3 spacing{1.6f, 0.0f, 2.4f};

    void Start() override;
};

}  // namespace gy
