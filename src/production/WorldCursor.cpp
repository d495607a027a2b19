/*
 * Turns towards the target on the ground plane each frame; without a target, both rotation and
 * visibility stay as they were.
 */
#include "production/WorldCursor.h"

#include "platform/core/Quat.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"

namespace gy {

void WorldCursor::Awake() {
    if (!child && transform().childCount() > 0) child = &transform().GetChild(0)->gameObject();
}

void WorldCursor::Update() {
    Transform* target = targetTransform.get();
    if (!target) return;
    Vec3 direction = target->position() - transform().position();
    direction.y = 0.0f;
    const float distance = direction.magnitude();
    // Standing exactly on the target gives no direction, and the division would be by zero.
    if (distance > 0.0f) {
        const Quat facing = Quat::LookRotation(direction / distance);
        // A frame of 0.02 s blends 0.16 of the way to the target rotation.
        transform().SetRotation(Quat::Lerp(transform().rotation(), facing, Time::deltaTime() * kTurnRate));
    }
    if (child) child->SetActive(distance >= kArrivedDistance);
}

}  // namespace gy
