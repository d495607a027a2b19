#pragma once

#include <atomic>
#include <thread>

#include "platform/services/BackendService.h"

namespace gy {

// The back-end of desktop and test runs: its check runs on a thread of its own and finds the status it was
// given (available unless told otherwise). The thread is joined when a new check starts and when the
// back-end is destroyed, so no check outlives it.
class LocalBackend : public BackendService {
public:
    explicit LocalBackend(DependencyStatus status = DependencyStatus::Available) : status_(status) {}
    ~LocalBackend() override;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collection_ = enabled; }
    void FetchDefaultApp() override { up_ = true; }
    bool IsAnalyticsCollectionEnabled() const override { return collection_; }
    bool IsUp() const override { return up_; }

    // Waits for a running check to end; tests and shutdown use it.
    void Join();

private:
    DependencyStatus status_;
    std::atomic<bool> collection_{false};
    std::atomic<bool> up_{false};
    std::thread check_;
};

}  // namespace gy
