#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/core/Signal.h"
#include "platform/scene/EngineSystem.h"

namespace gy {

// The remote values of one engine and the "configuration loaded" notification. A back-end hands over a
// complete set with Deliver; `loaded` is raised once, at the start of the next frame, so subscribers always
// hear it on the main thread and between frames, never from inside the back-end's own call.
class RemoteConfigSystem : public EngineSystem {
public:
    // Remote values by key, each kept as the text it was sent as (numbers in their JSON spelling).
    using Values = std::map<std::string, std::string, std::less<>>;

    // Replaces every value and schedules one `loaded`.
    void Deliver(Values values);
    const Values& values() const { return values_; }

    void Input() override;

    Signal<> loaded;

private:
    Values values_;
    bool announcePending_ = false;
};

}  // namespace gy
