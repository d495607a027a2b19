/*
 * Picks the live virtual camera each frame and writes its pose to the main camera. The pose passes
 * through the blend first and the noise second, so shake keeps its full strength during a blend.
 * The state kept between frames is the last live camera and the progress of the blend.
 */
#include "platform/render/CameraBrain.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraNoise.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/EnabledSet.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace gy {

VirtualCamera* CameraBrain::FindLive() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : EnabledSet<VirtualCamera>::Of()) {
        // Highest priority wins; among equals, the one with the later activation stamp.
        if (!best || candidate->priority > best->priority ||
            (candidate->priority == best->priority && candidate->activationStamp() > best->activationStamp())) {
            best = candidate;
        }
    }
    return best;
}

void CameraBrain::Render() {
    Camera* camera = Camera::main();
    VirtualCamera* live = FindLive();
    if (!camera || !live) {
        // Still recorded, so liveCamera() is right even while there is no main camera to move.
        live_ = live;
        return;
    }
    Transform& cameraTransform = camera->transform();
    if (live != live_.get()) {
        blending_ = live_.get() != nullptr && blendTime > 0.0f;  // a first camera is a cut
        // Starts from the pose now on screen, so a change in the middle of a blend carries on from
        // there without a jump.
        blendFrom_ = {cameraTransform.position(), cameraTransform.rotation(), camera->fieldOfView};
        blendElapsed_ = 0.0f;
        live_ = live;
    }
    CameraPose pose = live->UpdatePose();
    if (blending_) {
        blendElapsed_ += Time::deltaTime();
        // With a blendTime of 0.5, 0.1 s gives t = 0.2. Setting blendTime to 0 during a blend ends
        // it this frame.
        const float t = blendTime > 0.0f ? Mathf::Clamp01(blendElapsed_ / blendTime) : 1.0f;
        pose = CameraPose::Lerp(blendFrom_, pose, Mathf::SmoothStep(0.0f, 1.0f, t));
        if (t >= 1.0f) blending_ = false;
    }
    CameraNoise* noise = noiseEnabled ? live->noise() : nullptr;
    if (noise && noise->isActiveAndEnabled()) {
        pose = noise->Apply(pose, Time::deltaTime());
    }
    cameraTransform.SetPositionAndRotation(pose.position, pose.rotation);
    camera->fieldOfView = pose.fieldOfView;
}

}  // namespace gy
