#pragma once

#include <cstddef>

#include "platform/render/GlApi.h"
#include "platform/render/RenderStats.h"

namespace gy {

// A GL buffer that data is streamed into every frame without being reallocated: each frame's writes go one
// after another from the start, and the storage only grows (doubling) when a frame needs more than it has,
// so a steady frame updates it with glBufferSubData alone. Every allocation is counted in the frame's stats.
class StreamBuffer {
public:
    StreamBuffer(const GlApi& gl, GLenum target);
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    GLuint id() const { return buffer_; }
    // The next write goes to the start again; the previous frame's draws have been issued.
    void Rewind() { used_ = 0; }
    // Binds the buffer and copies `bytes` after this frame's earlier writes; returns the byte offset they
    // landed at. A write that does not fit grows the storage, which drops what was written before it, so
    // draw from each write before making the next one.
    std::size_t Append(const void* data, std::size_t bytes, RenderStats& stats);

private:
    const GlApi& gl_;
    GLenum target_;
    GLuint buffer_ = 0;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
};

}  // namespace gy
