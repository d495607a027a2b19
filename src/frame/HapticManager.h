#pragma once

#include "frame/HapticType.h"
#include "platform/scene/Component.h"

namespace gy {

// Plays haptic pulses at most once per maxTime seconds of real time; requests in between are dropped, not
// queued, and none play while the player has turned haptics off. Persistent; it opens the haptics back-end while enabled. Without a manager in a loaded scene the
// lock is never lifted, so place one in the first scene.
class HapticManager : public Component {
public:
    static void Haptic(HapticType type);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float currentTime = 0.0f;
    float maxTime = 0.25f;

    static inline bool isLocked = false;
};

}  // namespace gy
