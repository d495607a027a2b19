#pragma once

#include "platform/scene/Component.h"

namespace gy {

class CollectableCar;

// A carried car's contacts: a loose car it touches joins the line, an obstacle knocks it and every car
// behind it off, a gate acts on it. A car that is not carried touches nothing.
class CollectableCarCollisionDetector : public Component {
public:
    // The car on the same object, looked up on first use.
    CollectableCar* Car();

    void OnTriggerEnter(Collider& other) override;

private:
    CollectableCar* _collectableCar = nullptr;
};

}  // namespace gy
