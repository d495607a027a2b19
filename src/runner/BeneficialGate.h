#pragma once

#include "platform/scene/Component.h"

namespace gy {

class CollectableCar;

// A gate on the track that acts when the vehicle (car = nullptr) or a carried car passes it.
class BeneficialGate : public Component {
public:
    Transform* modelHolder = nullptr;
    Collider* gateCollider = nullptr;
    int amount = 0;

    virtual void GoThroughTheGate(CollectableCar* car);

protected:
    // Switches the gate's collider off so that it counts only its first pass; false if it had been passed.
    bool TakeFirstPass();
};

}  // namespace gy
