#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace gy {

class Unlockable;

// Keeps the player's vehicle in the skin last chosen in the store: it paints the player when the scene
// starts, and again (saving the choice) whenever a store item becomes selected.
class StoreSkinWearer : public Component {
public:
    void Start() override;
    void OnDestroy() override { selections_.Reset(); }

private:
    void Wear();

    ScopedConnection<Unlockable&> selections_;
};

}  // namespace gy
