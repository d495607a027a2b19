#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Alignment.h"

namespace gy {

// Stacks the active children top to bottom inside the padding, `spacing` apart, each at its own height,
// aligned as childAlignment says. It takes over its children's anchors (pinned to the top-left) and
// positions; disabling it leaves them where they are.
class VerticalLayoutGroup : public Component {
public:
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };
    Padding padding;
    float spacing = 0.0f;
    Alignment childAlignment = Alignment::UpperLeft;
    // Stretches every child to the inner width.
    bool childControlWidth = false;
    // Resizes this object to the children's total height (the content of a scroll view).
    bool fitHeightToChildren = false;

    // Places the children now; the UI's layout pass calls it every frame.
    void Arrange();
};

}  // namespace gy
