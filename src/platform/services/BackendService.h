#pragma once

#include <functional>
#include <string>

namespace gy {

// What the back-end SDK's dependency check found.
enum class DependencyStatus : int {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

// "Available", "UnavailableMissing", …; a value outside the list is written in decimal.
std::string DependencyStatusName(DependencyStatus status);

// The crash-and-analytics back-end. Its dependency check runs off the caller's thread and its continuation
// runs on the checking thread, so the continuation may touch only this service and the log; every other
// call is safe from any thread.
class BackendService {
public:
    virtual ~BackendService() = default;

    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // Fetching the default app is what brings the back-end up.
    virtual void FetchDefaultApp() = 0;
    virtual bool IsAnalyticsCollectionEnabled() const = 0;
    virtual bool IsUp() const = 0;
};

}  // namespace gy
