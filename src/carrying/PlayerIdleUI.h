#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace gy {

class Text;

// The count badge above the player in idle mode: hidden while the stack is empty, "MAX" when it is full,
// the number of items otherwise. It follows the player's stack only while enabled.
class PlayerIdleUI : public Component {
public:
    // The count; the label's first child object is the badge that holds it.
    Text* resourceCountText = nullptr;

    Text* ResourceCountText() const { return resourceCountText; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    ScopedConnection<> stackUpdates_;
};

}  // namespace gy
