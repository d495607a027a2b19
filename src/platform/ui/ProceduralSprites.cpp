/*
 * Rasterises simple shapes into 8-bit coverage bitmaps and keeps them in the UI atlas. Each shape
 * is a function giving a point's signed distance from the edge; Bake runs it over the bitmap the
 * first time a key is asked for and answers later requests from the map. Callers get a pointer
 * into that map, or nullptr when there is no region.
 */
#include "platform/ui/ProceduralSprites.h"

#include <cmath>
#include <vector>

#include "platform/core/Mathf.h"

namespace gy {

namespace {
// Coverage of a pixel whose centre lies `distance` outside a shape's edge (negative inside).
std::uint8_t CoverageAt(float distance) {
    // The edge fades over one pixel: a distance of -0.5 or less gives 255, 0.25 gives 64, and 0.5
    // or more gives 0.
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(0.5f - distance) * 255.0f));
}
enum ShapeKind { kRounded, kCircle, kRing };
}  // namespace

ProceduralSprites& ProceduralSprites::Get() {
    static ProceduralSprites sprites;
    return sprites;
}

int ProceduralSprites::Bucket(int diameterPx) {
    // Must stay ascending, since the first size large enough wins: 50 gives 64. Anything above 384
    // gets 384.
    static constexpr int kSizes[] = {16, 24, 32, 48, 64, 96, 128, 192, 256, 384};
    for (int size : kSizes) {
        if (diameterPx <= size) return size;
    }
    return kSizes[std::size(kSizes) - 1];
}

template <typename Coverage>
const AtlasRegion* ProceduralSprites::Bake(const Key& key, int sizePx, Coverage distanceOutside) {
    auto found = baked_.find(key);
    if (found == baked_.end()) {
        std::vector<std::uint8_t> bitmap(static_cast<std::size_t>(sizePx) * sizePx);
        for (int y = 0; y < sizePx; ++y) {
            for (int x = 0; x < sizePx; ++x) {
                bitmap[static_cast<std::size_t>(y * sizePx + x)] =
                    CoverageAt(distanceOutside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            }
        }
        // An empty result is stored too, so a shape that got no region is not rasterised again.
        // Map nodes do not move, so pointers handed out earlier survive later insertions.
        found = baked_.emplace(key, UiAtlas::Get().Add(sizePx, sizePx, bitmap.data())).first;
    }
    return found->second ? &*found->second : nullptr;
}

const AtlasRegion* ProceduralSprites::RoundedSquare(int radiusPx) {
    const int border = RoundedSquareBorder(radiusPx);
    const int size = 2 * border + 1;
    const float half = static_cast<float>(size) * 0.5f;
    const float r = static_cast<float>(radiusPx);
    // Distance to a square of half-size `half` with rounded corners of radius r.
    return Bake({kRounded, radiusPx, 0}, size, [=](float x, float y) {
        // For radius 8 the side is 19 and half is 9.5. The middle pixel of a side has qx 7.5 and
        // qy -1.5, so its distance is -0.5 and straight sides stay fully opaque.
        const float qx = std::fabs(x - half) - (half - r);
        const float qy = std::fabs(y - half) - (half - r);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    });
}

const AtlasRegion* ProceduralSprites::Circle(int diameterPx) {
    const int size = Bucket(diameterPx);
    const float r = static_cast<float>(size) * 0.5f;
    // The radius is half a pixel short, so the fade reaches zero where the circle meets the
    // bitmap's border.
    return Bake({kCircle, size, 0}, size, [=](float x, float y) { return std::hypot(x - r, y - r) - (r - 0.5f); });
}

const AtlasRegion* ProceduralSprites::Ring(int diameterPx, float thicknessRatio) {
    const int size = Bucket(diameterPx);
    // Taken from the bucketed size: diameter 60 at ratio 0.1 bakes 64 px with a 6 px stroke,
    // centred on radius 28.5.
    const int thickness = std::max(1, Mathf::RoundToInt(Mathf::Clamp01(thicknessRatio) * static_cast<float>(size)));
    const float r = static_cast<float>(size) * 0.5f;
    const float half = static_cast<float>(thickness) * 0.5f;
    const float middle = r - 0.5f - half;
    return Bake({kRing, size, thickness}, size,
                [=](float x, float y) { return std::fabs(std::hypot(x - r, y - r) - middle) - half; });
}

}  // namespace gy
