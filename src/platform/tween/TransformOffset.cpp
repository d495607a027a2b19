/*
 * Writes the captured start plus the offset, not the current value plus the offset, so repeated
 * calls do not build up and a zero offset puts the start back; Capture must therefore run before
 * Apply.
 */
#include "platform/tween/TransformOffset.h"

#include "platform/scene/Transform.h"

namespace gy {

void TransformOffset::Capture() {
    switch (channel_) {
        case TransformChannel::Position: startVector_ = transform_->localPosition(); break;
        case TransformChannel::Rotation: startRotation_ = transform_->localRotation(); break;
        case TransformChannel::Scale: startVector_ = transform_->localScale(); break;
    }
}

void TransformOffset::Apply(Vec3 offset) const {
    switch (channel_) {
        case TransformChannel::Position: transform_->SetLocalPosition(startVector_ + offset); break;
        // Multiplied on the right, so the offset turns about the captured rotation's own axes.
        case TransformChannel::Rotation: transform_->SetLocalRotation(startRotation_ * Quat::Euler(offset)); break;
        case TransformChannel::Scale: transform_->SetLocalScale(startVector_ + offset); break;
    }
}

}  // namespace gy
