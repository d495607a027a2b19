/*
 * Forwards to one function-local slot, whose factory opens an in-memory store, and adds
 * range-limited reading of ints.
 */
#include "platform/storage/PlayerPrefs.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/ServiceSlot.h"

namespace gy {

namespace {
ServiceSlot<SettingsStore>& Slot() {
    static ServiceSlot<SettingsStore> slot([] { return SettingsStore::OpenInMemory(); });
    return slot;
}
}  // namespace

void PlayerPrefs::Use(SettingsStore* store) { Slot().Use(store); }

SettingsStore& PlayerPrefs::Current() { return Slot().Current(); }

int PlayerPrefs::GetIntWithin(std::string_view key, int def, int least, int most) {
    const int stored = GetInt(key, def);
    // Needs least <= most. The default is clamped too: with def 0 and range 1 to 5, an absent key
    // reads as 1 and warns.
    const int value = std::clamp(stored, least, most);
    if (value != stored) {
        Log::Warning("saved {} = {} is outside {} … {}; it reads as {}", key, stored, least, most, value);
    }
    return value;
}

}  // namespace gy
