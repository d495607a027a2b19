#pragma once

#include <map>
#include <string>
#include <string_view>

namespace gy {

// An event's integer parameters by name (the analytics client's parameter set), kept in name order.
using AnalyticsParameters = std::map<std::string, int, std::less<>>;

// The analytics client the game reports to. Readiness is false until the client has started up; events sent
// before that are still accepted.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual bool IsReady() const = 0;
    virtual void LevelStarted(int level, const AnalyticsParameters& parameters) = 0;
    virtual void LevelCompleted(int level, const AnalyticsParameters& parameters) = 0;
    virtual void LevelFailed(int level, const AnalyticsParameters& parameters) = 0;
    virtual void CustomEvent(std::string_view name, int level, const AnalyticsParameters& parameters) = 0;
};

}  // namespace gy
