/*
 * Switches the preview root's first child on and off; a root without children is left as it is.
 */
#include "store/Content3DRenderSystem.h"

#include "platform/scene/GameObject.h"

namespace gy {

void Content3DRenderSystem::Init() {
    if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(true);
}

void Content3DRenderSystem::Hide() {
    if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(false);
}

}  // namespace gy
