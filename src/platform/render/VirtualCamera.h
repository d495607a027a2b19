#pragma once

#include "platform/render/CameraPose.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace gy {

class CameraNoise;

// A camera placement that competes for the main camera: among enabled virtual cameras the one with the highest
// priority (the most recently enabled on a tie) is live, and the CameraBrain moves the main Camera to it,
// blending over `CameraBrain::blendTime` when the live one changes.
class VirtualCamera : public Component {
public:
    int priority = 10;
    float fieldOfView = 60.0f;
    // When set, the virtual camera keeps itself at follow's position + followOffset (world axes).
    Ref<Transform> follow;
    Vec3 followOffset{0.0f, 10.0f, -10.0f};
    // When set, it turns to face this target; otherwise it keeps its own rotation.
    Ref<Transform> lookAt;

    // Moves this object to its follow target and aims it, then reports its pose.
    CameraPose UpdatePose();
    // Tie-breaker between equal priorities: later enabled wins.
    unsigned long activationStamp() const { return activationStamp_; }

    // The shake on this camera's object (the first attached when there are several); null when none.
    CameraNoise* noise() const;

    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraNoise;

    unsigned long activationStamp_ = 0;
    // Kept as the two meet on one object, so the brain never searches the object for it each frame.
    Ref<CameraNoise> noise_;
};

}  // namespace gy
