/*
 * Keeps a label parallel to the camera's view by copying the camera's rotation, not by facing its
 * position. Without a main camera at Awake, Update does nothing.
 */
#include "ui/BillboardUI.h"

#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace gy {

void BillboardUI::Awake() {
    Camera* cam = Camera::main();
    if (!cam) {
        Log::Error("Main Camera is empty!");
        return;
    }
    camTransform = &cam->transform();
    if (auto* canvas = GetComponent<Canvas>(); canvas && !canvas->worldCamera) canvas->worldCamera = cam;
}

void BillboardUI::Update() {
    Transform* cam = camTransform.get();
    if (!cam) return;
    Transform& self = transform();
    const Quat camRotation = cam->rotation();
    // Most labels stand still while the camera follows the player without turning.
    if (turned_ && self.poseStamp() == turnedAt_ && std::memcmp(&camRotation, &turnedTo_, sizeof(Quat)) == 0) return;
    // Looking along the camera's own forward and up gives labels the same orientation wherever
    // they stand on screen.
    self.LookAt(self.position() + camRotation * Vec3::forward(), camRotation * Vec3::up());
    turned_ = true;
    turnedTo_ = camRotation;
    // Taken after LookAt, so the label's own turn does not count as a new move next frame.
    turnedAt_ = self.poseStamp();
}

}  // namespace gy
