#include "progression/RemoteConfigManager.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/RemoteConfig.h"
#include "progression/RemoteListParser.h"
#include "progression/RemoteOverrides.h"

namespace gy {

namespace {
// Overwrites `row` from its first entry. A list longer than its row must not run past it: the entries that
// fit apply and the rest are reported.
template <typename T>
void Overwrite(std::string_view key, const std::vector<T>& values, std::span<T> row) {
    if (values.size() > row.size()) {
        Log::Warning(
            "(Remote Config)---> {} has {} entries but its table holds {}; entries from {} on are ignored",
            key, values.size(), row.size(), row.size());
    }
    std::copy_n(values.begin(), std::min(values.size(), row.size()), row.begin());
}

void Apply(std::string_view key, std::span<int> row) {
    if (auto values = RemoteListParser::Integers(RemoteConfig::GetString(key))) Overwrite(key, *values, row);
}

void Apply(std::string_view key, std::span<float> row) {
    Overwrite(key, RemoteListParser::Floats(key, RemoteConfig::GetString(key)), row);
}
}  // namespace

void RemoteConfigManager::Awake() {
    loadedSubscription_ = ScopedConnection<>(RemoteConfig::Loaded(), [this] { RemoteConfigLoaded(); });
}

void RemoteConfigManager::RemoteConfigLoaded() {
    for (const RemoteOverrides::Integer& setting : RemoteOverrides::Integers()) {
        setting.target = RemoteConfig::GetInt(setting.key, setting.fallback);
    }
    for (const RemoteOverrides::List& list : RemoteOverrides::Lists()) {
        // A key the configuration does not hold leaves its row as it is.
        if (!RemoteConfig::Has(list.key)) continue;
        std::visit([&list](auto row) { Apply(list.key, row); }, list.row);
    }
    Log::Debug("(Remote Config)---> Remote Config Loaded ");
    OnRemoteConfigLoaded.Raise();
}

}  // namespace gy
