#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Analytics.h"

namespace gy::test {

// An analytics client that is ready at once and keeps the names of the custom events sent while it lives.
class RecordingAnalytics : public AnalyticsService {
public:
    RecordingAnalytics() { Analytics::Use(this); }
    ~RecordingAnalytics() override { Analytics::Use(nullptr); }
    RecordingAnalytics(const RecordingAnalytics&) = delete;
    RecordingAnalytics& operator=(const RecordingAnalytics&) = delete;

    bool IsReady() const override { return true; }
    void LevelStarted(int, const AnalyticsParameters&) override {}
    void LevelCompleted(int, const AnalyticsParameters&) override {}
    void LevelFailed(int, const AnalyticsParameters&) override {}
    void CustomEvent(std::string_view name, int, const AnalyticsParameters&) override {
        custom.emplace_back(name);
    }

    int Count(std::string_view name) const {
        int count = 0;
        for (const std::string& sent : custom) count += sent == name ? 1 : 0;
        return count;
    }

    std::vector<std::string> custom;
};

}  // namespace gy::test
