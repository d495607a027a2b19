#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace gy {

class GameObject;
class MoneyIconAnimations;
class Transform;

// The burst of a reward: every slot (a direct child placed somewhere on the screen) flies a pooled "MoneyIcon"
// into the counter's icon, each landing making that icon jump.
class MoneyIconGroup : public Component {
public:
    void OnEnable() override;
    // Launches every slot at once.
    void Init();

    Transform* target = nullptr;
    std::vector<MoneyIconAnimations*> anims;

private:
    void Land(MoneyIconAnimations& slot, GameObject* icon);

    bool built_ = false;
};

}  // namespace gy
