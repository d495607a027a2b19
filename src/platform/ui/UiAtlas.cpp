/*
 * Packs coverage bitmaps into shared square pages, shelf by shelf: bitmaps go left to right, and a
 * full shelf starts the next one below its tallest entry. Add writes straight into the page's
 * image in ImageRegistry and marks the page dirty; Flush later reports the dirty pages there. Only
 * the last page takes new bitmaps, and room left on earlier pages is not used again.
 */
#include "platform/ui/UiAtlas.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/DrawList2D.h"

namespace gy {

namespace {
constexpr int kPadding = 1;
}

UiAtlas& UiAtlas::Get() {
    static UiAtlas atlas;
    return atlas;
}

UiAtlas::Page& UiAtlas::NewPage() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 0);
    // Transparent texels are white as well, so filtering across a shape's edge blends alpha alone
    // and does not darken it.
    for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
    Page page;
    page.texture = ImageRegistry::Get().Add(kPageSize, kPageSize, std::move(rgba));
    pages_.push_back(page);
    return pages_.back();
}

std::optional<AtlasRegion> UiAtlas::Add(int width, int height, const std::uint8_t* coverage) {
    const int w = width + 2 * kPadding;
    const int h = height + 2 * kPadding;
    if (w > kPageSize || h > kPageSize) {
        Log::Error("UI bitmap of {} x {} does not fit a {} px atlas page", width, height, kPageSize);
        return std::nullopt;
    }
    if (pages_.empty()) NewPage();
    Page* page = &pages_.back();
    // With shelfX at 1000, a bitmap 30 wide with its border would end at 1030, past 1024, so it
    // opens a new shelf at x 0.
    if (page->shelfX + w > kPageSize) {  // next shelf
        page->shelfY += page->shelfHeight;
        page->shelfX = 0;
        page->shelfHeight = 0;
    }
    // Tested after the shelf step, since the new shelf may itself start too low. NewPage can move
    // the pages in memory, so the pointer is taken from its result; the size check above ensures
    // the bitmap fits an empty page.
    if (page->shelfY + h > kPageSize) page = &NewPage();

    const int left = page->shelfX + kPadding;
    const int top = page->shelfY + kPadding;
    std::uint8_t* pixels = ImageRegistry::Get().Edit(page->texture);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            const std::size_t texel = (static_cast<std::size_t>(top + row) * kPageSize + left + col) * 4;
            // Only alpha is written; the border texels keep the zero alpha they got in NewPage.
            pixels[texel + 3] = coverage[row * width + col];
        }
    }
    page->shelfX += w;
    page->shelfHeight = std::max(page->shelfHeight, h);
    page->dirty = true;

    const float texel = 1.0f / static_cast<float>(kPageSize);
    return AtlasRegion{page->texture,
                       {static_cast<float>(left) * texel, static_cast<float>(top) * texel},
                       {static_cast<float>(left + width) * texel, static_cast<float>(top + height) * texel},
                       width,
                       height};
}

const AtlasRegion& UiAtlas::white() {
    if (!white_) {
        const std::uint8_t opaque[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                                         255, 255, 255, 255, 255, 255, 255, 255};
        // With its border the block is 6 x 6, which fits a page, so the optional holds a value
        // when it is read below.
        white_ = Add(4, 4, opaque);
        // Sample only the middle, far from the transparent border, so filtering never fades it.
        const Vec2 middle = (white_->uvMin + white_->uvMax) * 0.5f;
        white_->uvMin = white_->uvMax = middle;
    }
    return *white_;
}

void UiAtlas::Flush() {
    for (Page& page : pages_) {
        if (!page.dirty) continue;
        ImageRegistry::Get().Touch(page.texture);
        page.dirty = false;
    }
}

}  // namespace gy
