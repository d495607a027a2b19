#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"

namespace gy {

class GameObject;

// A named call-back after an interval, once or repeatedly, driven by a hidden scene object's per-frame hook.
// An iteration count of N gives N calls one period apart; the timer then lingers one more period (still
// active) and stops itself. A negative count repeats without end; 0 gives no call and one idle period.
// Overshoot of a frame counts against the next period. A timer stops when its hidden object dies with its
// scene, and leaves the list then too, so a later scene may start one under the same name.
// The returned pointer is valid until the timer stops.
class Timer {
public:
    using Action = std::function<void()>;

    static Timer* Create(Action action, float interval, int iteration, bool triggerImmediately);
    static Timer* Create(Action action, float interval, std::string functionID, int iteration,
                         bool triggerImmediately);
    static Timer* Create(Action action, float interval, bool useUnscaledTime, std::string functionID, int iteration,
                         bool triggerImmediately);
    static Timer* Create(Action action, float interval, std::string functionID, bool stopAllWithSameID,
                         int iteration, bool triggerImmediately);
    static Timer* Create(Action action, float interval, std::string functionID, bool stopAllWithSameID,
                         bool useUnscaledDeltaTime, int iteration, bool triggerImmediately);

    // The first timer with that identifier / all of them; an identifier no timer has is ignored.
    static void StopTimer(const std::string& name);
    static void StopAllTimers(const std::string& name);
    static bool IsFuncActive(const std::string& name);
    // Forgets a timer without touching its hidden object.
    static void RemoveTimer(Timer* timer);

    void SkipIntervalTo(float seconds) { interval = seconds; }
    void SetBaseInterval(float seconds) { baseInterval = seconds; }
    float GetBaseInterval() const { return baseInterval; }
    void DestroySelf();

    const std::string& FunctionID() const { return functionID; }
    int Iteration() const { return iteration; }

private:
    class Hook;
    Timer() = default;
    void Update();

    static inline std::vector<Timer*> _timers;

    Ref<GameObject> hookObject;
    float interval = 0.0f;
    float baseInterval = 0.0f;
    bool useUnscaledDeltaTime = false;
    int iteration = 0;
    std::string functionID;
    Action action;
};

}  // namespace gy
