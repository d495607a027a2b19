#pragma once

#include "platform/core/Vec2.h"

namespace gy {

class Transform;

// The settings panel on `canvas` (built after the other panels, so it covers them) and the round gear button
// that opens it on `hud`, `gearAt` from the top right corner. Applies the saved settings to the running game.
void BuildSettings(Transform* canvas, Transform* hud, Vec2 gearAt);

}  // namespace gy
