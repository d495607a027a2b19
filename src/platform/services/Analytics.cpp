/*
 * Forwards the static Analytics calls to one shared slot, whose factory builds a LocalAnalytics as
 * the fallback. The slot is a function-local static, so its first use constructs it.
 */
#include "platform/services/Analytics.h"

#include "platform/core/ServiceSlot.h"
#include "platform/services/LocalAnalytics.h"

namespace gy {

namespace {
ServiceSlot<AnalyticsService>& Slot() {
    // The default keeps no file.
    static ServiceSlot<AnalyticsService> slot(
        [] { return std::unique_ptr<AnalyticsService>(std::make_unique<LocalAnalytics>(std::filesystem::path{})); });
    return slot;
}
}  // namespace

void Analytics::Use(AnalyticsService* service) { Slot().Use(service); }

AnalyticsService& Analytics::Current() { return Slot().Current(); }

}  // namespace gy
