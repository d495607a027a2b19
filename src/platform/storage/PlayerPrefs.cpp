#include "platform/storage/PlayerPrefs.h"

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

}  // namespace gy
