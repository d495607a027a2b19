#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/core/Signal.h"
#include "platform/scene/EngineSystem.h"

namespace gy {

// The remote values of one engine and the "configuration loaded" notification. A back-end hands over a
// complete set with Deliver; `loaded` is raised once, at the start of the next frame, so subscribers always
// hear it on the main thread and between frames, never from inside the back-end's own call. The values stay,
// and `arrived` says they were announced: a listener made after that frame (the game's start-up delivers
// before the first scene exists) applies them when it subscribes instead of waiting for a raise that is over.
class RemoteConfigSystem : public EngineSystem {
public:
    // Remote values by key, each kept as the text it was sent as (numbers in their JSON spelling).
    using Values = std::map<std::string, std::string, std::less<>>;

    // Replaces every value and schedules one `loaded`.
    void Deliver(Values values);
    const Values& values() const { return values_; }
    bool arrived() const { return arrived_; }

    void Input() override;

    Signal<> loaded;

private:
    Values values_;
    bool announcePending_ = false;
    bool arrived_ = false;
};

}  // namespace gy
