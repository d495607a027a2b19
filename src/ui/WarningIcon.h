#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace gy {

// An icon that pulses and rocks between −20° and +20° until stopped.
class WarningIcon : public Component {
public:
    void Play();
    void Stop();

private:
    Tween pulse_;
    Tween rock_;
};

}  // namespace gy
