#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace gy {

// Overwrites the built-in tables with the remote configuration each time the service announces one, and at
// creation with one announced before it existed (RemoteOverrides lists the keys), then raises
// OnRemoteConfigLoaded.
class RemoteConfigManager : public Component {
public:
    static constexpr int kDefaultRateUsTimerDuration = 120;
    static constexpr int kDefaultFirstInterTimerDuration = 60;
    static constexpr int kDefaultRegularInterTimerDuration = 120;

    // The journey's timers in seconds of real time, as configured remotely. The journey reporter takes them
    // over when OnRemoteConfigLoaded is raised.
    static inline int RateUsTimerDuration = kDefaultRateUsTimerDuration;
    static inline int FirstInterTimerDuration = kDefaultFirstInterTimerDuration;
    static inline int RegularInterTimerDuration = kDefaultRegularInterTimerDuration;

    // Raised after every override of one announcement has been applied.
    static inline Signal<> OnRemoteConfigLoaded;

    void Awake() override;
    void RemoteConfigLoaded();

private:
    ScopedConnection<> loadedSubscription_;
};

}  // namespace gy
