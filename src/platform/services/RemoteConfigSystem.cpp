#include "platform/services/RemoteConfigSystem.h"

#include <utility>

namespace gy {

void RemoteConfigSystem::Deliver(Values values) {
    values_ = std::move(values);
    announcePending_ = true;
}

void RemoteConfigSystem::Input() {
    if (!announcePending_) return;
    // Cleared first: a subscriber that delivers again gets its own announcement next frame.
    announcePending_ = false;
    arrived_ = true;
    loaded.Raise();
}

}  // namespace gy
