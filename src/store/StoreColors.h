#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Singleton.h"

namespace gy {

// The tints of a store tab's button: while it is shown, and while it can be opened.
class StoreColors : public Singleton<StoreColors> {
public:
    Color clusterSelectedColor = Color::white();
    Color clusterUnlockedColor = Color::white();
};

}  // namespace gy
