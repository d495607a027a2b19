#pragma once

#include "platform/scene/Component.h"

namespace gy {

// A one-time marker in the second area: touching it saves "AREA2FTUE" = 1 and it goes away for good.
class Area2FTUE : public Component {
public:
    static constexpr const char* kKey = "AREA2FTUE";

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gy
