#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "progression/areas/TriggerSubscription.h"

namespace gy {

class GameObject;
class MeshRenderer;
class UnlockableTrigger;

// The scenery of a locked area: barriers that jump up and sink away and a grey cover that flattens into the
// floor when the area's pad unlocks it.
class UnlockableObject : public Component {
public:
    static constexpr float kLiftHeight = 1.2f;
    static constexpr float kLiftDuration = 0.25f;
    static constexpr float kSinkDepth = 5.0f;
    static constexpr float kSinkDuration = 0.6f;
    static constexpr float kFlattenDuration = 1.0f;

    UnlockableTrigger* unlockableTrigger = nullptr;
    GameObject* lockedObject = nullptr;
    GameObject* grayScale = nullptr;  // the grey cover
    // Scene data the unlock leaves alone: the area's own content and the cover's renderer.
    GameObject* unlockedObject = nullptr;
    MeshRenderer* grayScaleRenderer = nullptr;

    // true: the area as unlocked, without the barriers and the cover; false: the barriers shown.
    void SpawnUnlocked(bool active);

    void Start() override;

private:
    Routine PlayUnlock();

    TriggerSubscription<> unlocked_;
};

}  // namespace gy
