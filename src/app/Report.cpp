#include "app/Report.h"

#include <variant>

namespace gy {

nlohmann::json BuildReport(SettingsStore& store, const nlohmann::json& extras) {
    nlohmann::json report = extras.is_object() ? extras : nlohmann::json::object();
    nlohmann::json prefs = nlohmann::json::object();
    for (const PrefEntry& entry : store.AllEntries()) {
        std::visit([&](const auto& value) { prefs[entry.key] = value; }, entry.value);
    }
    report["prefs"] = std::move(prefs);
    return report;
}

}  // namespace gy
