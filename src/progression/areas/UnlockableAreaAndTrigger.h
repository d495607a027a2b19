#pragma once

#include "platform/scene/Component.h"
#include "progression/areas/TriggerSubscription.h"

namespace gy {

class UnlockableObject;
class UnlockableTrigger;

// One unlockable area as the manager lists it: its scenery and its pad. Every payment's percentage goes to
// the manager, which saves it under the area's id.
class UnlockableAreaAndTrigger : public Component {
public:
    UnlockableObject* unlockableArea = nullptr;
    UnlockableTrigger* unlockableTrigger = nullptr;

    // Restores scenery and pad from a saved percentage.
    void SetProgression(float value);
    void SaveProgression(float progression);

    void Awake() override;

private:
    TriggerSubscription<float> moneyUpdate_;
};

}  // namespace gy
