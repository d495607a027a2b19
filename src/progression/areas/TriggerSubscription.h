#pragma once

#include <functional>

#include "platform/core/Signal.h"
#include "platform/scene/Ref.h"
#include "progression/areas/UnlockableTrigger.h"

namespace gy {

// A subscription to one notification of an unlock pad, ended when the subscriber goes. The pad destroys
// itself once its area unlocks, so a pad that went first is simply let go.
template <typename... Args>
class TriggerSubscription {
public:
    TriggerSubscription() = default;
    TriggerSubscription(const TriggerSubscription&) = delete;
    TriggerSubscription& operator=(const TriggerSubscription&) = delete;
    ~TriggerSubscription() { Reset(); }

    void Connect(UnlockableTrigger* trigger, Signal<Args...> UnlockableTrigger::*signal,
                 std::function<void(Args...)> callback) {
        Reset();
        if (!trigger) return;
        trigger_ = trigger;
        signal_ = signal;
        connection_ = (trigger->*signal).Add(std::move(callback));
    }

    void Reset() {
        if (UnlockableTrigger* trigger = trigger_.get()) (trigger->*signal_).Remove(connection_);
        trigger_ = nullptr;
    }

private:
    Ref<UnlockableTrigger> trigger_;
    Signal<Args...> UnlockableTrigger::*signal_ = nullptr;
    SignalConnection connection_ = 0;
};

}  // namespace gy
