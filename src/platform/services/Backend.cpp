/*
 * Forwards the static Backend calls to one shared slot; its fallback is a LocalBackend with the
 * default status, so its check reports Available.
 */
#include "platform/services/Backend.h"

#include "platform/core/ServiceSlot.h"
#include "platform/services/LocalBackend.h"

namespace gy {

namespace {
ServiceSlot<BackendService>& Slot() {
    static ServiceSlot<BackendService> slot(
        [] { return std::unique_ptr<BackendService>(std::make_unique<LocalBackend>()); });
    return slot;
}
}  // namespace

void Backend::Use(BackendService* service) { Slot().Use(service); }

BackendService& Backend::Current() { return Slot().Current(); }

}  // namespace gy
