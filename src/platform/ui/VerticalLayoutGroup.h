#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Alignment.h"

namespace gy {

// Stacks the active children top to bottom inside the padding, `spacing` apart, each at its own height,
// aligned as childAlignment says. It takes over its children's anchors (pinned to the top-left) and
// positions; disabling it leaves them where they are. It re-arranges when its settings, its rectangle or
// a child's size, order or activity change.
class VerticalLayoutGroup : public Component {
public:
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
        bool operator==(const Padding&) const = default;
    };
    Padding padding;
    float spacing = 0.0f;
    Alignment childAlignment = Alignment::UpperLeft;
    // Stretches every child to the inner width.
    bool childControlWidth = false;
    // Resizes this object to the children's total height (the content of a scroll view).
    bool fitHeightToChildren = false;

    ~VerticalLayoutGroup() override;
    // Places the children now; the UI's layout pass calls it when something changed.
    void Arrange();
    bool isArranging() const { return arranging_; }
    // Marks its object for the layout pass if the settings differ from those it last arranged with.
    void NoticeChangedSettings();

    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Settings {
        Padding padding;
        float spacing = 0.0f;
        Alignment childAlignment = Alignment::UpperLeft;
        bool childControlWidth = false;
        bool fitHeightToChildren = false;
        bool operator==(const Settings&) const = default;
    };
    Settings Current() const { return {padding, spacing, childAlignment, childControlWidth, fitHeightToChildren}; }
    void MarkOwner();

    Settings arranged_;
    bool arranging_ = false;
};

}  // namespace gy
