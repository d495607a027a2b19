#include "platform/core/StepThread.h"

#include <utility>

namespace gy {

namespace {
// About a frame's worth of a fast headless run; a windowed frame is a thousand times longer, so the thread is
// asleep for nearly all of it.
constexpr int kSpinsBeforeSleeping = 4000;

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
    asm volatile("yield");
#endif
}

// Waits until `value` no longer holds `old`, spinning first.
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
    stopping_.store(true, std::memory_order_release);
    begun_.fetch_add(1, std::memory_order_release);
    begun_.notify_one();
    thread_.join();
}

void StepThread::Begin() {
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    underWay_ = true;
    begun_.fetch_add(1, std::memory_order_release);
    begun_.notify_one();
}

void StepThread::Finish() {
    if (!underWay_) return;
    const unsigned wanted = begun_.load(std::memory_order_relaxed);
    unsigned done = done_.load(std::memory_order_acquire);
    while (done != wanted) done = AwaitChange(done_, done);
    underWay_ = false;
}

void StepThread::Run() {
    unsigned seen = 0;
    for (;;) {
        seen = AwaitChange(begun_, seen);
        if (stopping_.load(std::memory_order_acquire)) return;
        step_();
        done_.store(seen, std::memory_order_release);
        done_.notify_one();
    }
}

}  // namespace gy
