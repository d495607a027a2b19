#pragma once

#include "platform/routine/Routine.h"

namespace gy {

// Waits for routines. The engine's waits are plain values kept in the routine's scheduler slot, so they
// never allocate and there is nothing to pool.
class BetterWaitForSeconds {
public:
    static gy::Wait Wait(float seconds) { return gy::Wait{seconds}; }
    static gy::WaitRealtime WaitRealtime(float seconds) { return gy::WaitRealtime{seconds}; }
};

}  // namespace gy
