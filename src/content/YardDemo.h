#pragma once

#include "platform/scene/Component.h"

namespace gy {

// The yard as a showcase: the player starts with two boxes of every colour and drives bends and pauses
// through the keyboard, so a screenshot catches the stack swaying.
class YardDemo : public Component {
public:
    float turnPeriod = 1.2f;  // seconds of each bend and of each pause

    void Start() override;
    void Update() override;

private:
    float elapsed_ = 0.0f;
};

}  // namespace gy
