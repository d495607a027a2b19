#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace gy {

// A thread of its own for one piece of work that is done once a frame beside the rest of the frame: Begin
// hands the step over, Finish returns once it is done. Should the thread not have taken the step up by then
// (asleep, or not given a core), Finish does it itself rather than wait for the thread to wake. The work is
// given once, so a frame costs no allocation. Between frames the thread spins a little (headless frames follow
// each other within microseconds) and then sleeps until the next Begin, so a game resting between frames keeps
// no core busy.
class StepThread {
public:
    explicit StepThread(std::function<void()> step);
    ~StepThread();
    StepThread(const StepThread&) = delete;
    StepThread& operator=(const StepThread&) = delete;

    // Hands the step over; the one begun before must be finished.
    void Begin();
    // Returns once the step begun last is done (at once when none is under way).
    void Finish();
    bool underWay() const { return underWay_; }

private:
    enum State : unsigned { kIdle, kHandedOver, kTaken, kDone, kStopping };
    void Run();

    std::function<void()> step_;
    std::atomic<unsigned> state_{kIdle};
    bool underWay_ = false;
    std::thread thread_;  // started at the first Begin: most engines made in tests never need it
};

}  // namespace gy
