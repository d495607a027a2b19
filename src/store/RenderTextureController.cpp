/*
 * Picks a render texture by the names of the nodes above, then hands it to the camera or image on
 * the same object.
 */
#include "store/RenderTextureController.h"

#include <string_view>

#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RawImage.h"

namespace gy {

namespace {
bool NameHas(const Transform* t, std::string_view part) {
    // Matches anywhere in the name, so "Gift" also finds "GiftBox".
    return t && t->gameObject().name().find(part) != std::string::npos;
}
}  // namespace

void RenderTextureController::OnEnable() {
    // A texture already assigned is kept; the names are searched only without one, and "Gift" is
    // tried first.
    if (!rt) {
        const Transform* parent = transform().parent();
        const Transform* grandparent = parent ? parent->parent() : nullptr;
        if (NameHas(parent, "Gift") || NameHas(grandparent, "Gift")) {
            rt = &RenderTexture::Named(kGiftTexture);
        } else if (NameHas(parent, "ContentRndSystem") || NameHas(grandparent, "ContentRndSystem") ||
                   NameHas(&transform(), "3DContentRnd")) {
            rt = &RenderTexture::Named(kContentTexture);
        }
    }
    if (!cam) cam = GetComponent<Camera>();
    if (!uiRenderer) uiRenderer = GetComponent<RawImage>();
    if (cam) {
        // A camera is given the texture even when no name matched and it is null; an image is then
        // left untouched.
        cam->targetTexture = rt;
    } else if (uiRenderer && rt) {
        uiRenderer->color = Color::white();
        uiRenderer->texture = rt->textureId();
    }
}

}  // namespace gy
