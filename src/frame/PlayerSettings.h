#pragma once

#include <array>
#include <span>
#include <string_view>

namespace gy {

// The player's own choices, kept in the saved state beside the progress but never reset with it. Getters
// read the store every time; a damaged value reads as the nearest allowed one.
class PlayerSettings {
public:
    static constexpr std::array<int, 3> kTextSizes{100, 125, 150};  // percent

    static bool HapticsEnabled();
    static void SetHapticsEnabled(bool value);
    // No camera shake, no punches or bounce-ins of panels, and cameras cut instead of blending.
    static bool ReducedMotion();
    static void SetReducedMotion(bool value);
    // One of kTextSizes; anything else is taken as the nearest of them.
    static int TextSizePercent();
    static void SetTextSizePercent(int percent);
    // The size after `percent` in kTextSizes, round to the first.
    static int NextTextSizePercent(int percent);
    // Whether the analytics back-end may record the player's play: the saved switch the start-up reads, so a
    // change holds from the next start.
    static bool AnalyticsEnabled();
    static void SetAnalyticsEnabled(bool value);

    // Puts the saved choices into the running engine (the UI's text scale, the camera brain's noise and
    // blends); the setters call it, and so does each level's HUD as it starts.
    static void Apply();

    // The keys of the choices above.
    static std::span<const std::string_view> Keys();
};

}  // namespace gy
