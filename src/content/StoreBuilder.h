#pragma once

namespace gy {

class Transform;

// The skin store: its full-screen panel under `canvas` (hidden until the HUD's store button opens it) and
// the stage of its turning 3D preview, with the store's colours, its reward manager and the skin wearer
// that keeps the player's vehicle in the chosen skin.
void BuildStore(Transform* canvas);

}  // namespace gy
