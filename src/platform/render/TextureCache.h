#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/GlApi.h"

namespace gy {

// GL textures for ImageRegistry images, uploaded on first use and again whenever an image's version changes.
// Id 0 (and any unknown id) is a 1 × 1 white texture.
class TextureCache {
public:
    explicit TextureCache(const GlApi& gl);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    GLuint Get(std::uint32_t imageId);
    // Binds the framebuffer of render-target image `imageId` (made with a depth buffer on first use) and
    // sets the viewport to it; false, with nothing bound, for any other image or an incomplete target.
    bool BindRenderTarget(std::uint32_t imageId);
    int uploads() const { return uploads_; }

private:
    struct Entry {
        GLuint texture = 0;
        std::uint32_t version = 0;
        GLuint framebuffer = 0, depth = 0;  // render targets only
    };
    Entry* TargetEntry(std::uint32_t imageId);
    GLuint Upload(GLuint texture, int width, int height, const void* rgba);

    const GlApi& gl_;
    GLuint white_ = 0;
    std::vector<Entry> entries_;  // index = image id − 1
    int uploads_ = 0;
};

}  // namespace gy
