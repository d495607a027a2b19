#include "ui/BillboardUI.h"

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
    transform().LookAt(transform().position() + cam->forward(), cam->up());
}

}  // namespace gy
