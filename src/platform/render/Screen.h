#pragma once

namespace gy {

// The size of the game's drawable area in pixels. The window keeps it current; headless runs keep the
// phone-sized default so layouts behave the same.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float aspect() { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.0f; }
    static void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

    static constexpr int kDefaultWidth = 450;
    static constexpr int kDefaultHeight = 975;

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
};

}  // namespace gy
