/*
 * Adds a small turn each frame, scaled by the frame's duration so that the speed does not depend
 * on the frame rate.
 */
#include "store/ContentAnimation.h"

#include "platform/core/Quat.h"
#include "platform/core/Time.h"
#include "platform/scene/Transform.h"

namespace gy {

void ContentAnimation::Update() {
    transform().SetLocalRotation(Quat::AngleAxis(rotateSpeed * Time::deltaTime(), Vec3::up()) *
                                 transform().localRotation());
}

}  // namespace gy
