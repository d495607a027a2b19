#pragma once

#include <vector>

#include "platform/render/CameraPose.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/Ref.h"

namespace gy {

class VirtualCamera;

// Drives the main Camera from the live virtual camera, after LateUpdate and before drawing (headless too).
// When the live camera changes it blends from wherever the main camera is to the new one over blendTime
// seconds of game time, eased in and out; the very first live camera is taken at once, and so is every
// one while blendTime is 0.
class CameraBrain : public EngineSystem {
public:
    static constexpr int kOrder = -100;  // before the RenderSystem
    float blendTime = 0.5f;
    // Off, no camera shakes whatever its noise gains say: for players whom a moving view makes unwell.
    bool noiseEnabled = true;

    int Order() const override { return kOrder; }
    void Render() override;

    // The virtual camera now driving the main camera (nullptr when none is enabled).
    VirtualCamera* liveCamera() const { return live_.get(); }
    bool isBlending() const { return blending_; }

private:
    VirtualCamera* FindLive();

    Ref<VirtualCamera> live_;
    CameraPose blendFrom_;
    float blendElapsed_ = 0.0f;
    bool blending_ = false;
};

}  // namespace gy
