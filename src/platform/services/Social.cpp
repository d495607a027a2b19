/*
 * Routes both static calls to one function-local slot, built on the first call with a factory that
 * makes a LocalSocial as the fallback.
 */
#include "platform/services/Social.h"

#include "platform/core/ServiceSlot.h"
#include "platform/services/LocalSocial.h"

namespace gy {

namespace {
ServiceSlot<SocialService>& Slot() {
    static ServiceSlot<SocialService> slot(
        [] { return std::unique_ptr<SocialService>(std::make_unique<LocalSocial>()); });
    return slot;
}
}  // namespace

void Social::Use(SocialService* service) { Slot().Use(service); }

SocialService& Social::Current() { return Slot().Current(); }

}  // namespace gy
