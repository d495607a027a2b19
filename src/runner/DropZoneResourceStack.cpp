/*
 * Moves a box along one band in a single tween sequence, a hop followed by a slide, and hands it
 * to the runner container when the slide ends.
 */
#include "runner/DropZoneResourceStack.h"

#include "carrying/ResourceItem.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "runner/RunnerContainer.h"

namespace gy {

void DropZoneResourceStack::AddResourceToStack(ResourceItem* item, int id) {
    if (!item) return;
    Transform& box = item->transform();
    // All points are in local space, so the box and this band need the same parent for them to
    // agree.
    const Vec3 band = transform().localPosition();
    const Vec3 landing{band.x, band.y + kHopHeight, box.localPosition().z - kHopBack};
    const Vec3 end{band.x, band.y, band.z + kSlideLength};
    // The callback runs only after both tweens, so it holds a checked reference and does nothing
    // if the box is gone by then.
    Ref<ResourceItem> stored(item);
    Sequence::Create()
        .Append(TweenLocalJump(box, landing, kJumpPower, 1, kJumpDuration))
        .Append(TweenLocalMove(box, end, Vec3::Distance(landing, end) / kSlideSpeed))
        .AppendCallback([stored, id] {
            RunnerContainer* container = RunnerContainer::Instance();
            if (!stored || !container) return;
            if (id != RunnerContainer::kRightSide) {
                container->AddItemToLeftContainer(stored.get());
            } else {
                container->AddItemToRightContainer(stored.get());
            }
        })
        .SetId(item->GetInstanceID())
        .SetTarget(&box);
}

}  // namespace gy
