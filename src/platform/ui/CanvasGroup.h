#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace gy {

// Settings for a whole subtree: its alpha multiplies every graphic below, a non-interactable group disables
// the buttons below, and a group that does not block raycasts lets pointers through to what lies beneath.
// One to an object, which must have a RectTransform.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Starts afresh instead of combining with the groups above.
    bool ignoreParentGroups = false;

    ~CanvasGroup() override { RectTransform::LeaveOwner(*this); }
    void OnAttached() override { RectTransform::EnrolOnOwner(*this); }
};

}  // namespace gy
