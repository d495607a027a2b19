#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace gy {

// Clips what its subtree draws, and where it can be hit by pointers, to its object's rectangle
// (the viewport of a scroll view).
class RectMask : public Component {
public:
    ~RectMask() override { RectTransform::LeaveOwner(*this); }
    void OnAttached() override { RectTransform::EnrolOnOwner(*this); }
};

}  // namespace gy
