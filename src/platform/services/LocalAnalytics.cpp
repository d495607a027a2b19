/*
 * Turns each analytics call into one JSON line appended to an events file. The four public event
 * methods differ only in the kind and name they hand to Append, which does the writing. Times come
 * from the engine's real clock, rounded to milliseconds: 12.34567 s is written as 12.346.
 */
#include "platform/services/LocalAnalytics.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace gy {

LocalAnalytics::LocalAnalytics(const std::filesystem::path& eventsFile, float readyDelay) : readyDelay_(readyDelay) {
    if (eventsFile.empty()) return;
    std::error_code ignored;  // a folder that cannot be made shows up as the open failing below
    if (eventsFile.has_parent_path()) std::filesystem::create_directories(eventsFile.parent_path(), ignored);
    // Append mode, so earlier runs' events stay in the file.
    file_.open(eventsFile, std::ios::app);
    if (!file_) Log::Error("Analytics events cannot be written to \"{}\"; they are dropped", eventsFile.string());
}

// Readiness does not gate Append: an event sent before the delay has passed is written too.
bool LocalAnalytics::IsReady() const { return Time::realtimeSinceStartup() >= readyDelay_; }

void LocalAnalytics::LevelStarted(int level, const AnalyticsParameters& parameters) {
    Append("level_start", "", level, parameters);
}

void LocalAnalytics::LevelCompleted(int level, const AnalyticsParameters& parameters) {
    Append("level_complete", "", level, parameters);
}

void LocalAnalytics::LevelFailed(int level, const AnalyticsParameters& parameters) {
    Append("level_fail", "", level, parameters);
}

void LocalAnalytics::CustomEvent(std::string_view name, int level, const AnalyticsParameters& parameters) {
    Append("custom", name, level, parameters);
}

void LocalAnalytics::Append(std::string_view kind, std::string_view name, int level,
                            const AnalyticsParameters& parameters) {
    // Covers both the empty path and a failed open.
    if (!file_.is_open()) return;
    // The ordered type keeps insertion order, so the keys appear as assigned below.
    nlohmann::ordered_json line;
    // Milliseconds are plenty, and keep the float clock's noise out of the file.
    line["t"] = std::round(static_cast<double>(Time::realtimeSinceStartup()) * 1000.0) / 1000.0;
    line["kind"] = kind;
    line["name"] = name;
    line["level"] = level;
    // Set first so that an event without parameters still writes {} and not null.
    line["params"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) line["params"][key] = value;
    file_ << line.dump() << '\n';
    file_.flush();
}

}  // namespace gy
