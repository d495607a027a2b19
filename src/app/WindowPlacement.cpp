/*
 * Carries the window's corner and size between runs through four integer settings. Recall
 * overwrites the caller's options in place, and Remember writes all four values together, so a
 * later Recall finds a whole corner.
 */
#include "app/WindowPlacement.h"

#include "platform/storage/PlayerPrefs.h"

namespace gy {

namespace {

constexpr const char* kX = "WindowX";
constexpr const char* kY = "WindowY";
constexpr const char* kWidth = "WindowWidth";
constexpr const char* kHeight = "WindowHeight";

}  // namespace

void WindowPlacement::Recall(Window::Options& options) {
    options.width = PlayerPrefs::GetIntWithin(kWidth, options.width, kLeastWidth, kMostSide);
    options.height = PlayerPrefs::GetIntWithin(kHeight, options.height, kLeastHeight, kMostSide);
    // A corner is kept only whole: half of one would put the window somewhere nobody chose.
    if (PlayerPrefs::HasKey(kX) && PlayerPrefs::HasKey(kY)) {
        // The lower bound is negative because a screen to the left of or above the main one has
        // coordinates below zero.
        options.x = PlayerPrefs::GetIntWithin(kX, options.x, -kMostSide, kMostSide);
        options.y = PlayerPrefs::GetIntWithin(kY, options.y, -kMostSide, kMostSide);
    }
}

void WindowPlacement::Remember(const Window& window) {
    const Window::Options now = window.placement();
    PlayerPrefs::SetInt(kX, now.x);
    PlayerPrefs::SetInt(kY, now.y);
    PlayerPrefs::SetInt(kWidth, now.width);
    PlayerPrefs::SetInt(kHeight, now.height);
}

}  // namespace gy
