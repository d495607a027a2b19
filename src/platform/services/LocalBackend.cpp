/*
 * Runs the dependency check on a thread the object owns and names the statuses it can report. At
 * most one check thread exists at a time, because starting another joins the previous one first.
 */
#include "platform/services/LocalBackend.h"

#include <utility>

#include <fmt/format.h>

namespace gy {

std::string DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return fmt::format("{}", static_cast<int>(status));
}

LocalBackend::~LocalBackend() { Join(); }

void LocalBackend::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) {
    // Assigning over a joinable std::thread would terminate the program.
    Join();
    // The status is captured by value, so the thread reads no member.
    check_ = std::thread([status = status_, onChecked = std::move(onChecked)] {
        if (onChecked) onChecked(status);
    });
}

void LocalBackend::Join() {
    // Not joinable before the first check or after a join, so repeated calls do nothing.
    if (check_.joinable()) check_.join();
}

}  // namespace gy
