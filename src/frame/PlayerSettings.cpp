/*
 * Stores the player's choices in PlayerPrefs and carries them into the running engine. The setters
 * for haptics, reduced motion and text size save first and then call Apply, which reads the store
 * again, so the engine follows what was saved. Haptics has no engine state here: its getter is
 * asked at the moment of use. Analytics goes through PlayerPrefKeys, which owns the inverted flag.
 */
#include "frame/PlayerSettings.h"

#include <cstdlib>

#include "frame/PlayerPrefKeys.h"
#include "platform/core/Log.h"
#include "platform/render/CameraBrain.h"
#include "platform/scene/Engine.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UISystem.h"

namespace gy {

namespace {

constexpr std::string_view kHaptics = "HapticsEnabled";
constexpr std::string_view kReducedMotion = "ReducedMotion";
constexpr std::string_view kTextSize = "TextSizePercent";
constexpr std::string_view kAnalytics = "IsAnalyticsEnable";  // kept by PlayerPrefKeys, inverted
// ProgressReset spares exactly these keys among the settings, so a new choice must be added here
// or a reset erases it.
constexpr std::array<std::string_view, 4> kKeys{kHaptics, kReducedMotion, kTextSize, kAnalytics};

constexpr float kBlendTime = 0.5f;  // the camera brain's own default

// Limited to 0 and 1, so a damaged value such as 7 still reads as a flag.
bool GetFlag(std::string_view key, bool def) { return PlayerPrefs::GetIntWithin(key, def ? 1 : 0, 0, 1) == 1; }

void SetFlag(std::string_view key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
    PlayerSettings::Apply();
}

int NearestTextSize(int percent) {
    int nearest = PlayerSettings::kTextSizes.front();
    for (int size : PlayerSettings::kTextSizes) {
        // 137 is 12 away from 125 and 13 from 150, so it gives 125; 138 gives 150.
        if (std::abs(size - percent) < std::abs(nearest - percent)) nearest = size;
    }
    return nearest;
}

}  // namespace

bool PlayerSettings::HapticsEnabled() { return GetFlag(kHaptics, true); }
void PlayerSettings::SetHapticsEnabled(bool value) { SetFlag(kHaptics, value); }
bool PlayerSettings::ReducedMotion() { return GetFlag(kReducedMotion, false); }
void PlayerSettings::SetReducedMotion(bool value) { SetFlag(kReducedMotion, value); }
bool PlayerSettings::AnalyticsEnabled() { return PlayerPrefKeys::IsAnalyticsEnable(); }
void PlayerSettings::SetAnalyticsEnabled(bool value) { PlayerPrefKeys::SetIsAnalyticsEnable(value); }

int PlayerSettings::TextSizePercent() {
    const int saved = PlayerPrefs::GetInt(kTextSize, kTextSizes.front());
    const int nearest = NearestTextSize(saved);
    // Only the value returned is corrected; the store keeps the odd one until a size is set, so
    // the warning can repeat.
    if (nearest != saved) Log::Warning("{} holds {}, which is no text size; using {}", kTextSize, saved, nearest);
    return nearest;
}

void PlayerSettings::SetTextSizePercent(int percent) {
    PlayerPrefs::SetInt(kTextSize, NearestTextSize(percent));
    Apply();
}

int PlayerSettings::NextTextSizePercent(int percent) {
    // Stops before the last size, which has no successor and falls through to the first: 100 gives
    // 125, 150 gives 100, and 130 counts as 125 and gives 150.
    for (std::size_t i = 0; i + 1 < kTextSizes.size(); ++i) {
        if (kTextSizes[i] == NearestTextSize(percent)) return kTextSizes[i + 1];
    }
    return kTextSizes.front();
}

void PlayerSettings::Apply() {
    if (!Engine::HasCurrent()) return;  // saved only; the next engine applies it as its HUD starts
    Engine& engine = Engine::Current();
    engine.System<UISystem>().textScale = static_cast<float>(TextSizePercent()) / 100.0f;
    const bool still = ReducedMotion();
    CameraBrain& brain = engine.System<CameraBrain>();
    // Both values are written in either case, so switching reduced motion off brings noise and
    // blends back.
    brain.noiseEnabled = !still;
    brain.blendTime = still ? 0.0f : kBlendTime;
}

std::span<const std::string_view> PlayerSettings::Keys() { return kKeys; }

}  // namespace gy
