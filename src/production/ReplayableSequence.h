#pragma once

#include "platform/tween/Sequence.h"

namespace gy {

class Object;

// A tween sequence built once, kept paused after it ends, and played again from its very start (delays
// included) on every Replay, so a machine's motion costs nothing to start.
class ReplayableSequence {
public:
    // Takes the built sequence; it dies with `owner`.
    void Keep(Sequence sequence, const Object* owner);
    void Replay() const;

private:
    Sequence sequence_;
};

}  // namespace gy
