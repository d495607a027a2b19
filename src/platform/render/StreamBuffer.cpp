/*
 * Packs successive writes into one GL buffer. Append rounds the write position up, grows the
 * storage if needed and returns where the data landed.
 */
#include "platform/render/StreamBuffer.h"

#include <algorithm>

namespace gy {

namespace {
// Offsets stay aligned for every attribute and index type the renderer reads.
constexpr std::size_t kAlignment = 16;
constexpr std::size_t kMinimumCapacity = 64 * 1024;
}  // namespace

StreamBuffer::StreamBuffer(const GlApi& gl, GLenum target) : gl_(gl), target_(target) { gl_.glGenBuffers(1, &buffer_); }

StreamBuffer::~StreamBuffer() { gl_.glDeleteBuffers(1, &buffer_); }

std::size_t StreamBuffer::Append(const void* data, std::size_t bytes, RenderStats& stats) {
    // Rounds up to the next multiple of 16: after 20 bytes used, the next write starts at 32.
    const std::size_t offset = (used_ + kAlignment - 1) / kAlignment * kAlignment;
    gl_.glBindBuffer(target_, buffer_);
    if (offset + bytes > capacity_) {
        // A full 64 KiB buffer that needs 100,000 bytes grows to 131,072, the doubled size; a
        // larger need is met exactly.
        capacity_ = std::max({offset + bytes, capacity_ * 2, kMinimumCapacity});
        gl_.glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
        ++stats.bufferAllocations;
    }
    if (bytes > 0) gl_.glBufferSubData(target_, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
    used_ = offset + bytes;
    return offset;
}

}  // namespace gy
