#include "platform/render/TextureCache.h"

#include "platform/render/DrawList2D.h"

namespace gy {

TextureCache::TextureCache(const GlApi& gl) : gl_(gl) {
    static constexpr std::uint8_t kWhite[4] = {255, 255, 255, 255};
    white_ = Upload(0, 1, 1, kWhite);
}

TextureCache::~TextureCache() {
    for (const Entry& e : entries_) {
        if (e.texture) gl_.glDeleteTextures(1, &e.texture);
    }
    gl_.glDeleteTextures(1, &white_);
}

GLuint TextureCache::Upload(GLuint texture, int width, int height, const void* rgba) {
    if (!texture) gl_.glGenTextures(1, &texture);
    gl_.glBindTexture(GL_TEXTURE_2D, texture);
    gl_.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Repeat so scrolled belt textures wrap; UI atlases keep their own padding.
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    ++uploads_;
    return texture;
}

GLuint TextureCache::Get(std::uint32_t imageId) {
    const ImageRegistry::Image* image = ImageRegistry::Get().Find(imageId);
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->rgba.size() < static_cast<std::size_t>(image->width) * image->height * 4) {
        return white_;
    }
    if (entries_.size() < imageId) entries_.resize(imageId);
    Entry& entry = entries_[imageId - 1];
    if (entry.texture == 0 || entry.version != image->version) {
        entry.texture = Upload(entry.texture, image->width, image->height, image->rgba.data());
        entry.version = image->version;
    }
    return entry.texture;
}

}  // namespace gy
