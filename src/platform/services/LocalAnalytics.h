#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/services/AnalyticsService.h"

namespace gy {

// The analytics client of desktop and test runs. It reports ready once the engine's real clock has reached
// `readyDelay` seconds (a real client takes a moment to start), and appends each event to a JSON-lines file:
//   {"t":<real s>,"kind":"level_start|level_complete|level_fail|custom","name":"…","level":n,"params":{…}}
// Level events carry an empty name. Each line is flushed as it is written, so a killed run keeps its events.
// An empty path keeps no file; a file that cannot be opened is reported once and its events are dropped.
class LocalAnalytics : public AnalyticsService {
public:
    static constexpr float kDefaultReadyDelay = 0.5f;

    explicit LocalAnalytics(const std::filesystem::path& eventsFile, float readyDelay = kDefaultReadyDelay);

    bool IsReady() const override;
    void LevelStarted(int level, const AnalyticsParameters& parameters) override;
    void LevelCompleted(int level, const AnalyticsParameters& parameters) override;
    void LevelFailed(int level, const AnalyticsParameters& parameters) override;
    void CustomEvent(std::string_view name, int level, const AnalyticsParameters& parameters) override;

private:
    void Append(std::string_view kind, std::string_view name, int level, const AnalyticsParameters& parameters);

    std::ofstream file_;
    float readyDelay_;
};

}  // namespace gy
