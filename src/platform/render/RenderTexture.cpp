#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <deque>

#include "platform/render/DrawList2D.h"

namespace gy {

namespace {
constexpr int kLargestSide = 4096;
}  // namespace

RenderTexture::RenderTexture(std::string name, int width, int height)
    : name_(std::move(name)),
      width_(std::clamp(width, 1, kLargestSide)),
      height_(std::clamp(height, 1, kLargestSide)),
      textureId_(ImageRegistry::Get().AddRenderTarget(width_, height_)) {}

RenderTexture& RenderTexture::Named(std::string_view name, int width, int height) {
    // A deque keeps every texture where it was made, so references handed out stay valid.
    static std::deque<RenderTexture> named;
    for (RenderTexture& texture : named) {
        if (texture.name() == name) return texture;
    }
    return named.emplace_back(std::string(name), width, height);
}

}  // namespace gy
