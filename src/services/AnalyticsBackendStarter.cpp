#include "services/AnalyticsBackendStarter.h"

#include "frame/PlayerPrefKeys.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Backend.h"

namespace gy {

void AnalyticsBackendStarter::Awake() {
    if (Instance && Instance.get() != this) {
        gameObject().SetActive(false);
        Destroy(&gameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(&gameObject());
    // The save is read here, on the main thread: the continuation below runs on the back-end's thread.
    const bool collect = PlayerPrefKeys::IsAnalyticsEnable();
    BackendService& backend = Backend::Current();
    backend.CheckAndFixDependenciesAsync([&backend, collect](DependencyStatus status) {
        backend.SetAnalyticsCollectionEnabled(collect);
        if (status == DependencyStatus::Available) {
            backend.FetchDefaultApp();
        } else {
            Log::Error("Could not resolve all back-end dependencies: {}", DependencyStatusName(status));
        }
    });
}

}  // namespace gy
