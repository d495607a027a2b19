#include "platform/storage/PlayerPrefs.h"

#include <memory>

namespace gy {

namespace {
SettingsStore* installed = nullptr;
std::unique_ptr<SettingsStore> inMemory;
}  // namespace

void PlayerPrefs::Use(SettingsStore* store) {
    installed = store;
    inMemory.reset();
}

SettingsStore& PlayerPrefs::Current() {
    if (installed) return *installed;
    if (!inMemory) inMemory = SettingsStore::OpenInMemory();
    return *inMemory;
}

}  // namespace gy
