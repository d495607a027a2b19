#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "progression/areas/TriggerSubscription.h"

namespace gy {

class GameObject;
class UnlockableTrigger;

// A simpler locked area: on unlock the locked object shrinks away while the unlocked one grows in its place.
class UnlockableArea : public Component {
public:
    static constexpr float kShrinkDuration = 0.3f;
    static constexpr float kGrowDuration = 0.5f;

    UnlockableTrigger* unlockableTrigger = nullptr;
    GameObject* lockedObject = nullptr;
    GameObject* unlockedObject = nullptr;

    // The unlocked state at once.
    void Spawn();

    void Start() override;

private:
    Routine PlayUnlock();

    TriggerSubscription<> unlocked_;
};

}  // namespace gy
