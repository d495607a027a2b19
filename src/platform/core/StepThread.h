#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace gy {

// A thread of its own for one piece of work that is done once a frame beside the rest of the frame: Begin
// sets it going, Finish waits until it is done. The work is given once, so a frame costs no allocation.
// Between frames the thread spins a little (headless frames follow each other within microseconds) and then
// sleeps until the next Begin, so a game resting between frames keeps no core busy.
class StepThread {
public:
    explicit StepThread(std::function<void()> step);
    ~StepThread();
    StepThread(const StepThread&) = delete;
    StepThread& operator=(const StepThread&) = delete;

    // Runs the step once on the thread; the step must not be under way.
    void Begin();
    // Returns once the step begun last is done (at once when none is under way).
    void Finish();
    bool underWay() const { return underWay_; }

private:
    void Run();

    std::function<void()> step_;
    std::atomic<unsigned> begun_{0};
    std::atomic<unsigned> done_{0};
    std::atomic<bool> stopping_{false};
    bool underWay_ = false;
    std::thread thread_;  // started at the first Begin: most engines made in tests never need it
};

}  // namespace gy
