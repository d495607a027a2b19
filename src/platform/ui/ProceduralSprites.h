#pragma once

#include <map>
#include <tuple>

#include "platform/ui/UiAtlas.h"

namespace gy {

// Antialiased shapes rasterised once into the UI atlas and reused: a rounded square for nine-slicing
// rounded rectangles, and circles and rings. Sizes are bucketed so that a pulsing or tweened element
// reuses a few bitmaps instead of baking one per frame.
class ProceduralSprites {
public:
    static ProceduralSprites& Get();
    // A square of side 2 × border + 1 px whose corners are quarter circles of `radiusPx`;
    // border (radiusPx + 1) is where the nine-slice cuts.
    const AtlasRegion* RoundedSquare(int radiusPx);
    static int RoundedSquareBorder(int radiusPx) { return radiusPx + 1; }
    const AtlasRegion* Circle(int diameterPx);
    // A ring whose stroke is `thicknessRatio` of its diameter.
    const AtlasRegion* Ring(int diameterPx, float thicknessRatio);

private:
    // Shape kind, size in px, a second size parameter.
    using Key = std::tuple<int, int, int>;
    template <typename Coverage>
    const AtlasRegion* Bake(const Key& key, int sizePx, Coverage coverage);
    static int Bucket(int diameterPx);

    std::map<Key, std::optional<AtlasRegion>> baked_;
};

}  // namespace gy
