#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "production/IMachineAnimation.h"
#include "production/ReplayableSequence.h"

namespace gy {

// A machine whose whole motion is one tween sequence, built once in Awake so that each start costs nothing.
class SequenceMachineAnimation : public Component, public IMachineAnimation {
public:
    float animTime;
    std::vector<int> matIndex;  // slots of the machine's renderer painted in the line's colour

    void DoAnimation() override { sequence.Replay(); }

protected:
    explicit SequenceMachineAnimation(float defaultAnimTime) : animTime(defaultAnimTime) {}
    // For Awake, once the motion is built; the sequence dies with this component. Only the machine's own
    // parts move in it and nothing reads them, so unseen it rests between its start and end poses.
    void KeepMotion(Sequence motion) {
        motion.SetCosmetic();
        sequence.Keep(motion, this);
    }

private:
    ReplayableSequence sequence;
};

}  // namespace gy
