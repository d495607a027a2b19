#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace gy {

class RectTransform;

// A place the tutorial points the player to. While its object is active it is registered with the
// off-screen indicator, which draws an arrow at the screen edge towards it; its trigger notes when the
// player's own body enters and leaves it. Only visits while it is active and enabled count.
class Target : public Component {
public:
    Color targetColor = Color::white();
    bool needBoxIndicator = false;   // a ring round it while it is on screen
    bool needArrowIndicator = true;  // the edge arrow while it is off screen
    bool needDistanceText = false;   // the distance beside the arrow
    RectTransform* indicator = nullptr;  // what the off-screen indicator draws for it now

    bool isPlayerInside = false;
    bool hasPlayerEnteredOnce = false;
    bool hasPlayerExitOnce = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace gy
