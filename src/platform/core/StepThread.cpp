#include "platform/core/StepThread.h"

#include <utility>

namespace gy {

namespace {
// About a hundred microseconds on a desktop core: a few frames of a fast headless run. A windowed frame is over a
// hundred times longer, so the thread sleeps through nearly all of it.
constexpr int kSpinsBeforeSleeping = 4000;

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
    asm volatile("yield");
#endif
}

// Waits until `value` no longer holds `old`, spinning first; returns what it holds then.
unsigned AwaitChange(const std::atomic<unsigned>& value, unsigned old) {
    for (int i = 0; i < kSpinsBeforeSleeping; ++i) {
        const unsigned now = value.load(std::memory_order_acquire);
        if (now != old) return now;
        Pause();
    }
    value.wait(old, std::memory_order_acquire);
    return value.load(std::memory_order_acquire);
}
}  // namespace

StepThread::StepThread(std::function<void()> step) : step_(std::move(step)) {}

StepThread::~StepThread() {
    Finish();
    if (!thread_.joinable()) return;
    state_.store(kStopping, std::memory_order_release);
    state_.notify_all();
    thread_.join();
}

void StepThread::Begin() {
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    underWay_ = true;
    state_.store(kHandedOver, std::memory_order_release);
    state_.notify_all();
}

void StepThread::Finish() {
    if (!underWay_) return;
    underWay_ = false;
    unsigned state = kHandedOver;
    if (state_.compare_exchange_strong(state, kTaken, std::memory_order_acq_rel)) {
        step_();
    } else {
        while (state != kDone) state = AwaitChange(state_, state);
    }
    state_.store(kIdle, std::memory_order_release);
}

void StepThread::Run() {
    unsigned state = kIdle;
    for (;;) {
        while (state != kHandedOver && state != kStopping) state = AwaitChange(state_, state);
        if (state == kStopping) return;
        if (!state_.compare_exchange_strong(state, kTaken, std::memory_order_acq_rel)) continue;  // Finish took it
        step_();
        state_.store(kDone, std::memory_order_release);
        state_.notify_all();
        state = kDone;
    }
}

}  // namespace gy
