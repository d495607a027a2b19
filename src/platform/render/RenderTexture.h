#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gy {

// An offscreen colour target that a camera renders into (Camera::targetTexture) and that the UI or a
// material shows like any image, through textureId(). Its pixels exist only on the GPU, made on the first
// frame that draws into it; without a window nothing is ever made or drawn. Named ones are process-wide.
class RenderTexture {
public:
    RenderTexture(std::string name, int width, int height);

    // The render texture of that name, made at that size on first ask (later asks get it as first made).
    static RenderTexture& Named(std::string_view name, int width = 512, int height = 512);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    // An ImageRegistry id; rows are stored bottom-up, as GL draws them.
    std::uint32_t textureId() const { return textureId_; }

private:
    std::string name_;
    int width_;
    int height_;
    std::uint32_t textureId_;
};

}  // namespace gy
