/*
 * Turns auto-kill off so that a sequence which has ended still exists for the next restart.
 */
#include "production/ReplayableSequence.h"

namespace gy {

void ReplayableSequence::Keep(Sequence sequence, const Object* owner) {
    sequence.SetAutoKill(false).SetTarget(owner).Pause();
    sequence_ = sequence;
}

void ReplayableSequence::Replay() const { sequence_.Restart(); }

}  // namespace gy
