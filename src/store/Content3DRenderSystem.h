#pragma once

#include "platform/scene/Singleton.h"

namespace gy {

// The root of the store's 3D preview. Its child 0 holds the preview camera (child 0) and the tab nodes
// (under child 1), and is shown only while the store is open, so a closed store draws nothing.
class Content3DRenderSystem : public Singleton<Content3DRenderSystem> {
public:
    void Init();
    void Hide();
};

}  // namespace gy
