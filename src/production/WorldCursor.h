#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace gy {

class GameObject;

// An arrow around the player that turns towards its target and hides its graphic once the player is there.
class WorldCursor : public Component {
public:
    static constexpr float kTurnRate = 8.0f;
    static constexpr float kArrivedDistance = 1.0f;  // horizontal

    Ref<Transform> targetTransform;
    GameObject* child = nullptr;  // the arrow graphic: the first child object

    void Awake() override;
    void Update() override;
};

}  // namespace gy
