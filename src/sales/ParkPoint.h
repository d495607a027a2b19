#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace gy {

class ResourceItem;

// One parking place. The car is held weakly: a car that is destroyed while parked leaves the place free
// instead of leaving a dangling car behind.
class ParkPoint : public Component {
public:
    Ref<ResourceItem> item;
};

}  // namespace gy
