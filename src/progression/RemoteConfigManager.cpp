#include "progression/RemoteConfigManager.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/RemoteConfig.h"
#include "progression/RemoteListParser.h"
#include "progression/RemoteOverrides.h"

namespace gy {

namespace {
// Overwrites `row` from its first entry. A list longer than its row must not run past it: the entries that
// fit apply and the rest are reported. An integer entry too small to be a price or capacity keeps its value.
template <typename T>
void Overwrite(std::string_view key, const std::vector<T>& values, std::span<T> row) {
    if (values.size() > row.size()) {
        Log::Warning(
            "(Remote Config)---> {} has {} entries but its table holds {}; entries from {} on are ignored",
            key, values.size(), row.size(), row.size());
    }
    const std::size_t count = std::min(values.size(), row.size());
    for (std::size_t i = 0; i < count; ++i) {
        if constexpr (std::is_same_v<T, int>) {
            if (values[i] < RemoteOverrides::kLeastListEntry) {
                Log::Warning("(Remote Config)---> {} entry {}: {} is below {}; the entry keeps {}", key, i,
                             values[i], RemoteOverrides::kLeastListEntry, row[i]);
                continue;
            }
        }
        row[i] = values[i];
    }
    Log::Debug("(Remote Config)---> {} = {}", key, fmt::join(row, ","));
}

void Apply(std::string_view key, std::span<int> row) {
    if (auto values = RemoteListParser::Integers(RemoteConfig::GetString(key))) Overwrite(key, *values, row);
}

void Apply(std::string_view key, std::span<float> row) {
    Overwrite(key, RemoteListParser::Floats(key, RemoteConfig::GetString(key)), row);
}
}  // namespace

void RemoteConfigManager::Awake() {
    // The configuration is read before the first scene, so it has usually arrived before this manager.
    loadedSubscription_ = RemoteConfig::Subscribe([this] { RemoteConfigLoaded(); });
}

void RemoteConfigManager::RemoteConfigLoaded() {
    for (const RemoteOverrides::Integer& setting : RemoteOverrides::Integers()) {
        const int value = RemoteConfig::GetInt(setting.key, setting.fallback);
        if (value < setting.least) {
            Log::Warning("(Remote Config)---> {} = {} is below {}; the built-in {} stays", setting.key, value,
                         setting.least, setting.fallback);
        }
        setting.target = value < setting.least ? setting.fallback : value;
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
