/*
 * Runs delayed and repeated actions from a component on a hidden scene object. Create makes the
 * object, gives its Hook ownership of the timer and puts a raw pointer in the static list that the
 * lookups by name search. The hook's per-frame Update counts the interval down. Stopping takes the
 * timer off the list at once, while its memory goes with the hook when the object is destroyed.
 */
#include "frame/Timer.h"

#include <algorithm>
#include <memory>

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"

namespace gy {

// Owns its timer, so the timer ends with the hidden object at the end of the frame in which it stopped —
// never while its own action is still running.
class Timer::Hook : public Component {
public:
    std::unique_ptr<Timer> timer;
    // Keeps the hook from ticking a timer that has stopped while its object still awaits
    // destruction.
    bool stopped = false;

    void Update() override {
        if (!stopped) timer->Update();
    }
    // Clears the list entry when the object dies with its scene; after DestroySelf there is
    // nothing left to erase.
    void OnDestroy() override { RemoveTimer(timer.get()); }
};

Timer* Timer::Create(Action action, float interval, int iteration, bool triggerImmediately) {
    return Create(std::move(action), interval, std::string{}, false, false, iteration, triggerImmediately);
}

Timer* Timer::Create(Action action, float interval, std::string functionID, int iteration, bool triggerImmediately) {
    return Create(std::move(action), interval, std::move(functionID), false, false, iteration, triggerImmediately);
}

Timer* Timer::Create(Action action, float interval, bool useUnscaledTime, std::string functionID, int iteration,
                     bool triggerImmediately) {
    return Create(std::move(action), interval, std::move(functionID), false, useUnscaledTime, iteration,
                  triggerImmediately);
}

Timer* Timer::Create(Action action, float interval, std::string functionID, bool stopAllWithSameID, int iteration,
                     bool triggerImmediately) {
    return Create(std::move(action), interval, std::move(functionID), stopAllWithSameID, false, iteration,
                  triggerImmediately);
}

Timer* Timer::Create(Action action, float interval, std::string functionID, bool stopAllWithSameID,
                     bool useUnscaledDeltaTime, int iteration, bool triggerImmediately) {
    // Runs before the new timer joins the list, so it stops only earlier ones.
    if (stopAllWithSameID) StopAllTimers(functionID);
    // The immediate call uses up one iteration: a count of 3 gives one call now and two later. The
    // timer is not listed yet, so the action cannot find it by name.
    if (triggerImmediately) {
        action();
        --iteration;
    }
    GameObject* object = GameObject::Create("Timer Object " + functionID);
    Hook* hook = object->AddComponent<Hook>();
    hook->timer.reset(new Timer());
    Timer* timer = hook->timer.get();
    timer->hookObject = object;
    timer->interval = interval;
    timer->baseInterval = interval;
    timer->useUnscaledDeltaTime = useUnscaledDeltaTime;
    timer->iteration = iteration;
    // Moved only now, since the object's name above is built from it.
    timer->functionID = std::move(functionID);
    timer->action = std::move(action);
    _timers.push_back(timer);
    return timer;
}

void Timer::Update() {
    interval -= useUnscaledDeltaTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (interval > 0.0f) return;
    // Tested only when a period runs out, which is why the timer stays listed for one period after
    // its last call.
    if (iteration == 0) {
        DestroySelf();
        return;
    }
    // Safe even when the action stops this timer: the hook frees it only at the end of the frame.
    action();
    --iteration;
    // Adding rather than assigning keeps the overshoot: with a base of 1 and an interval at -0.2,
    // the next period starts at 0.8. At most one call is made per frame.
    interval += baseInterval;
}

void Timer::StopTimer(const std::string& name) {
    auto it = std::find_if(_timers.begin(), _timers.end(), [&](const Timer* t) { return t->functionID == name; });
    if (it != _timers.end()) (*it)->DestroySelf();
}

// Ends because DestroySelf takes each match off the list at once, without waiting for its object
// to die.
void Timer::StopAllTimers(const std::string& name) {
    while (IsFuncActive(name)) StopTimer(name);
}

bool Timer::IsFuncActive(const std::string& name) {
    return std::any_of(_timers.begin(), _timers.end(), [&](const Timer* t) { return t->functionID == name; });
}

void Timer::RemoveTimer(Timer* timer) { std::erase(_timers, timer); }

void Timer::DestroySelf() {
    RemoveTimer(this);
    if (GameObject* object = hookObject.get()) {
        object->GetComponent<Hook>()->stopped = true;
        Destroy(object);
    }
}

}  // namespace gy
