/*
 * Keeps a virtual camera registered while it is enabled and works out its pose on request.
 * Enabling stamps it, makes sure a CameraBrain exists and adds it to the enabled set; disabling
 * takes it out.
 */
#include "platform/render/VirtualCamera.h"

#include "platform/render/CameraBrain.h"
#include "platform/render/CameraNoise.h"
#include "platform/scene/EnabledSet.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace gy {

void VirtualCamera::OnAttached() { noise_ = GetComponent<CameraNoise>(); }

CameraNoise* VirtualCamera::noise() const {
    CameraNoise* noise = noise_.get();
    return noise && !noise->isDestroyPending() ? noise : nullptr;
}

void VirtualCamera::OnEnable() {
    static unsigned long nextStamp = 0;
    // The counter is shared by all virtual cameras and starts at 1, so re-enabling one gives it a
    // newer stamp than the rest.
    activationStamp_ = ++nextStamp;
    // Made on first use, so a scene with virtual cameras needs no set-up beyond adding them.
    Engine::Current().System<CameraBrain>();
    EnabledSet<VirtualCamera>::Add(*this);
}

void VirtualCamera::OnDisable() { EnabledSet<VirtualCamera>::Remove(*this); }

CameraPose VirtualCamera::UpdatePose() {
    Transform& t = transform();
    // Moves before aiming, because the direction to the target depends on the new position.
    if (Transform* target = follow.get()) t.SetPosition(target->position() + followOffset);
    if (Transform* target = lookAt.get()) {
        const Vec3 toTarget = target->position() - t.position();
        // Closer than 0.0001 units there is no usable direction, so the old rotation stays.
        if (toTarget.sqrMagnitude() > 1e-8f) t.SetRotation(Quat::LookRotation(toTarget));
    }
    return {t.position(), t.rotation(), fieldOfView};
}

}  // namespace gy
