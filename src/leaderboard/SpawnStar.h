#pragma once

#include "platform/scene/Component.h"

namespace gy {

class RectTransform;

// A burst of stars: each child is one star, flung out from the centre, spinning and fading.
class SpawnStar : public Component {
public:
    // Moves the burst over the leaderboard prompt at the place of targetTR and fires it; the burst
    // removes itself once its stars have faded.
    void SpawnStars(RectTransform* targetTR);
};

}  // namespace gy
