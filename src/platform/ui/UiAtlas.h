#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Vec2.h"

namespace gy {

// A place in the atlas: its texture and the UVs of its corners (uvMin at the top-left texel, as image rows
// run top to bottom).
struct AtlasRegion {
    std::uint32_t texture = 0;
    Vec2 uvMin;
    Vec2 uvMax;
    int width = 0;
    int height = 0;
};

// One texture page (more when full) shared by every glyph and procedural sprite of the UI, so a whole
// canvas usually draws in one command. Bitmaps are white with their coverage in alpha; graphics colour
// them through vertex colours. Pages are ImageRegistry images, written in place there (so their pixels are
// held once) and marked changed once per frame at most.
class UiAtlas {
public:
    static constexpr int kPageSize = 1024;

    static UiAtlas& Get();
    // Copies a coverage bitmap (rows top to bottom) in with a transparent border against bleeding;
    // nothing when it is larger than a page.
    std::optional<AtlasRegion> Add(int width, int height, const std::uint8_t* coverage);
    // A small opaque block for plain rectangles; all its UVs sample pure white.
    const AtlasRegion& white();
    // Tells ImageRegistry which pages changed since the last flush.
    void Flush();

private:
    struct Page {
        std::uint32_t texture = 0;
        int shelfX = 0;
        int shelfY = 0;
        int shelfHeight = 0;
        bool dirty = false;
    };
    Page& NewPage();

    std::vector<Page> pages_;
    std::optional<AtlasRegion> white_;
};

}  // namespace gy
