/*
 * Backs the static Ads calls with a single slot, whose factory builds a HouseAds with
 * Availability::Always as the fallback, and spells out rewarded results for text output.
 */
#include "platform/services/Ads.h"

#include "platform/core/ServiceSlot.h"
#include "platform/services/HouseAds.h"

namespace gy {

namespace {
ServiceSlot<AdsService>& Slot() {
    // Function-local, so the slot is built on the first call, whatever order other statics start
    // in.
    static ServiceSlot<AdsService> slot([] {
        return std::unique_ptr<AdsService>(std::make_unique<HouseAds>(HouseAds::Availability::Always));
    });
    return slot;
}
}  // namespace

void Ads::Use(AdsService* service) {
    Slot().Use(service);
}

AdsService& Ads::Current() {
    return Slot().Current();
}

std::string RewardedResultName(RewardedResult result) {
    switch (result) {
        case RewardedResult::Failed:
            return "Failed";
        case RewardedResult::Skipped:
            return "Skipped";
        case RewardedResult::Finished:
            return "Finished";
    }
    return std::to_string(static_cast<int>(result));
}

}  // namespace gy
