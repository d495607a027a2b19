#pragma once

#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Singleton.h"

namespace gy {

class Animator;
class GameObject;
class PlayerInsideTrigger;

// The station where the player upgrades its own vehicle: standing still in its trigger hides the spanner
// sign and opens the player's panel; leaving shows the sign and closes the panel. Its robot arms swing
// once per upgrade.
class PlayerUpgradeZone : public Singleton<PlayerUpgradeZone> {
public:
    PlayerInsideTrigger* playerInsideTrigger = nullptr;
    GameObject* spanner = nullptr;
    std::vector<Animator*> animators;

    // Triggers "Anim" on every arm, and "Stop" half a second later.
    Routine PlayArmAnimation();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEnter();
    void OnExit();

    SignalConnection enterConnection_ = 0;
    SignalConnection exitConnection_ = 0;
};

}  // namespace gy
