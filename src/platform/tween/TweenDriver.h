#pragma once

#include <cstddef>

namespace gy {

// How a tween reached the time it is being drawn at. Sequences need it to know which callbacks were passed.
enum class SeekMode {
    Play,  // time moved on (an update, or Complete): callbacks between the last and this time fire
    Wrap,  // a restarting loop began again: everything from the start up to this time fires
    Jump,  // Goto, Rewind, Restart: nothing fires
};

// What a tween animates. The tween system owns the timing (delay, loops, ease) and hands the driver the
// eased progress; the driver reads start values and writes the animated property.
//
// Tweens come and go by the dozen every second of play, so drivers are recycled by size instead of going back
// to the heap: once the first of each size has been made, making a tween allocates nothing.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);
    // Called once, when the tween first starts playing after its delay; the target is known to be alive.
    virtual void Begin(bool relative) = 0;
    // Writes the value at eased progress t (0 … 1, may overshoot); `increments` counts completed
    // incremental loops, each of which adds the whole change once more.
    virtual void Apply(float t, int increments, SeekMode mode) = 0;
    // How far one loop takes the value (after Begin), for tweens whose duration is given as a speed.
    virtual float Distance() const { return 0.0f; }
};

}  // namespace gy
