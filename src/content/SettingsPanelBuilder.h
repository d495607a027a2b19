#pragma once

namespace gy {

class Transform;

// The settings panel on `canvas` (built after the other panels, so it covers them) and the gear button that
// opens it, in the top bar of `hud` under the store button. Applies the saved settings to the running game.
void BuildSettings(Transform* canvas, Transform* hud);

}  // namespace gy
