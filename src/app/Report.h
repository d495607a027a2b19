#pragma once

#include <nlohmann/json.hpp>

#include "platform/storage/SettingsStore.h"

namespace gy {

// The one JSON object `--report` prints at exit: every saved key with its value under "prefs", plus
// whatever the run adds (time played, bot figures) at the top level.
nlohmann::json BuildReport(SettingsStore& store, const nlohmann::json& extras);

}  // namespace gy
