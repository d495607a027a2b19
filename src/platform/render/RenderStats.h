#pragma once

namespace gy {

// What the last rendered frame cost. All zero while nothing renders (no window).
struct RenderStats {
    int drawCalls = 0;         // every glDraw* call: scene batches, deformed renderers and overlay commands
    int sceneDrawCalls = 0;    // batches and deformed renderers
    int overlayDrawCalls = 0;  // DrawList2D commands
    int instances = 0;         // mesh instances and particles drawn
    int triangles = 0;
    int bufferAllocations = 0;  // GL buffer storage made or grown; none in a steady frame
    int offscreenPasses = 0;    // cameras drawn into a target texture
};

}  // namespace gy
