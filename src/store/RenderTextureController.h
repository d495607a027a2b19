#pragma once

#include "platform/scene/Component.h"

namespace gy {

class Camera;
class RawImage;
class RenderTexture;

// Joins a preview camera or the image showing it to the render texture their place names: under a "Gift"
// node the gift box's, under a "ContentRndSystem" node (or named "3DContentRnd…") the store preview's.
// A camera then draws into it; an image shows it, untinted.
class RenderTextureController : public Component {
public:
    static constexpr const char* kGiftTexture = "3DGiftBoxRenderTexture";
    static constexpr const char* kContentTexture = "3DContentRenderTexture";

    RenderTexture* rt = nullptr;
    Camera* cam = nullptr;
    RawImage* uiRenderer = nullptr;

    void OnEnable() override;
};

}  // namespace gy
