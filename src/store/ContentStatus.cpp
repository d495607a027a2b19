/*
 * Reads and writes a status as an integer in the player preferences, checking the range on
 * reading.
 */
#include "store/ContentStatus.h"

#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace gy {

std::optional<ContentStatus> LoadSavedStatus(std::string_view key, ContentStatus mostValid) {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    const int saved = PlayerPrefs::GetInt(key, static_cast<int>(ContentStatus::Locked));
    // With Selected (1) as the largest accepted value, a saved 2 is refused although NotAvailable
    // is a status.
    if (saved < static_cast<int>(ContentStatus::Locked) || saved > static_cast<int>(mostValid)) {
        Log::Warning("store: saved status {} of \"{}\" is no status; the configured one is saved instead", saved, key);
        return std::nullopt;
    }
    return static_cast<ContentStatus>(saved);
}

void SaveStatusUnder(std::string_view key, ContentStatus status) { PlayerPrefs::SetInt(key, static_cast<int>(status)); }

}  // namespace gy
