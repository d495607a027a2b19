#include "platform/services/Analytics.h"

#include <memory>

#include "platform/services/LocalAnalytics.h"

namespace gy {

namespace {
AnalyticsService* installed = nullptr;
std::unique_ptr<LocalAnalytics> fallback;
}  // namespace

void Analytics::Use(AnalyticsService* service) {
    installed = service;
    fallback.reset();
}

AnalyticsService& Analytics::Current() {
    if (installed) return *installed;
    if (!fallback) fallback = std::make_unique<LocalAnalytics>(std::filesystem::path{});
    return *fallback;
}

}  // namespace gy
