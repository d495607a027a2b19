/*
 * Erases saved progress by walking over all stored entries and deleting those not on a keep list.
 * The list is the settings' own keys plus the few named here, so erasing is the default.
 */
#include "frame/ProgressReset.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "frame/PlayerSettings.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace gy {

namespace {

// Saved by the desktop window and the purchases, which are no progress of a level.
constexpr std::array<std::string_view, 6> kKeptBesideSettings{"WindowX",     "WindowY",     "WindowWidth",
                                                              "WindowHeight", "IsAdsEnable", "IsRateUsAsk"};

// Keys must match exactly. A newly saved key counts as progress until it is listed here or in
// PlayerSettings::Keys.
bool IsKept(std::string_view key) {
    const auto settings = PlayerSettings::Keys();
    return std::find(settings.begin(), settings.end(), key) != settings.end() ||
           std::find(kKeptBesideSettings.begin(), kKeptBesideSettings.end(), key) != kKeptBesideSettings.end();
}

}  // namespace

void ProgressReset::EraseProgress() {
    int erased = 0;
    for (const PrefEntry& entry : PlayerPrefs::Current().AllEntries()) {
        if (IsKept(entry.key)) continue;
        PlayerPrefs::DeleteKey(entry.key);
        ++erased;
    }
    // Counts the deleted entries only, not the kept ones.
    Log::Debug("Progress reset: {} saved keys erased", erased);
}

}  // namespace gy
