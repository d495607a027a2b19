/*
 * Maps ImageRegistry ids to GL textures, falling back to a white one that leaves a material's
 * colour unchanged when multiplied in. Get serves both ordinary images, uploaded from their
 * pixels, and render targets, whose storage TargetEntry reserves without pixels. BindRenderTarget
 * builds on TargetEntry and adds a framebuffer with depth the first time a target is drawn into.
 * All of them share entries_, which grows to fit the highest id asked for.
 */
#include "platform/render/TextureCache.h"

#include "platform/render/DrawList2D.h"

namespace gy {

TextureCache::TextureCache(const GlApi& gl) : gl_(gl) {
    static constexpr std::uint8_t kWhite[4] = {255, 255, 255, 255};
    white_ = Upload(0, 1, 1, kWhite);
}

TextureCache::~TextureCache() {
    for (const Entry& e : entries_) {
        // Ordinary images have no framebuffer or depth buffer, and ids skipped when entries_ grew
        // have no texture, so each name is checked.
        if (e.texture) gl_.glDeleteTextures(1, &e.texture);
        if (e.framebuffer) gl_.glDeleteFramebuffers(1, &e.framebuffer);
        if (e.depth) gl_.glDeleteRenderbuffers(1, &e.depth);
    }
    gl_.glDeleteTextures(1, &white_);
}

// Makes a texture when given 0, otherwise replaces the contents under the same name. Null `rgba`
// only reserves storage, with undefined pixels. The texture is left bound, which TargetEntry
// relies on to change its wrapping.
GLuint TextureCache::Upload(GLuint texture, int width, int height, const void* rgba) {
    if (!texture) gl_.glGenTextures(1, &texture);
    gl_.glBindTexture(GL_TEXTURE_2D, texture);
    gl_.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The default minifying filter expects mipmaps; with only level 0 supplied, the texture would
    // be incomplete without this.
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
    if (image && image->renderTarget) {
        const Entry* target = TargetEntry(imageId);
        return target ? target->texture : white_;
    }
    // An image with too few pixels is not uploaded, since GL would read past its end: 2 × 2 needs
    // 16 bytes.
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

// Returns the entry of a render target, making its texture on first use, or null for any other
// image. The pointer goes into entries_, so it holds only until a higher id makes the vector grow.
TextureCache::Entry* TextureCache::TargetEntry(std::uint32_t imageId) {
    const ImageRegistry::Image* image = ImageRegistry::Get().Find(imageId);
    if (!image || !image->renderTarget || image->width <= 0 || image->height <= 0) return nullptr;
    if (entries_.size() < imageId) entries_.resize(imageId);
    Entry& entry = entries_[imageId - 1];
    if (entry.texture == 0) {
        entry.texture = Upload(0, image->width, image->height, nullptr);
        // A preview is shown whole: clamp, so its edges do not bleed in from the far side.
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        entry.version = image->version;
    }
    return &entry;
}

bool TextureCache::BindRenderTarget(std::uint32_t imageId) {
    Entry* entry = TargetEntry(imageId);
    if (!entry) return false;
    const ImageRegistry::Image& image = *ImageRegistry::Get().Find(imageId);
    // The framebuffer is built once and keeps the size the image had then. The depth buffer must
    // match the colour texture and is never sampled, so a renderbuffer is enough.
    if (entry->framebuffer == 0) {
        gl_.glGenFramebuffers(1, &entry->framebuffer);
        gl_.glBindFramebuffer(GL_FRAMEBUFFER, entry->framebuffer);
        gl_.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry->texture, 0);
        gl_.glGenRenderbuffers(1, &entry->depth);
        gl_.glBindRenderbuffer(GL_RENDERBUFFER, entry->depth);
        gl_.glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, image.width, image.height);
        gl_.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, entry->depth);
        gl_.glBindRenderbuffer(GL_RENDERBUFFER, 0);
    } else {
        gl_.glBindFramebuffer(GL_FRAMEBUFFER, entry->framebuffer);
    }
    // Checked on each bind, not just the first. On failure the default framebuffer is bound again,
    // so later draws do not go to the incomplete one.
    if (gl_.glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        gl_.glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    gl_.glViewport(0, 0, image.width, image.height);
    return true;
}

}  // namespace gy
