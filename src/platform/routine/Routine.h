#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace gy {

class RoutineScheduler;

// A handle to a started routine: stop it, ask whether it still runs, or co_await it.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    bool IsRunning() const;
    explicit operator bool() const { return id_ != 0; }

private:
    std::uint64_t id_ = 0;
};

// What a suspended routine waits for. Lives in the scheduler's slot, so waiting allocates nothing.
struct RoutineWait {
    enum class Kind : std::uint8_t { None, NextFrame, GameTime, RealTime, Condition, Routine };
    Kind kind = Kind::None;
    double until = 0.0;
    long frame = 0;
    bool (*condition)(void* context) = nullptr;
    void* context = nullptr;
    std::uint64_t routine = 0;
};

// The body of a routine: a coroutine function returning Routine. It does nothing until started on a
// component with StartCoroutine (or awaited by another routine), then runs until its first co_await.
class Routine {
public:
    struct promise_type {
        std::uint64_t id = 0;  // set by the scheduler when started

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Frames are recycled blocks (RecycledBlocks), so starting routines in steady play allocates nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* block, std::size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Gives the frame to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

    // co_await Child(): runs the child on the same owner and resumes when it ends.
    struct ChildAwaiter {
        Handle child;
        std::uint64_t childId = 0;
        bool await_ready();
        bool await_suspend(std::coroutine_handle<promise_type> parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    Handle handle_;
};

// Sets the wait of the routine whose handle is given; used by every awaitable below.
void SuspendRoutine(std::coroutine_handle<Routine::promise_type> handle, const RoutineWait& wait);

// Resume after `seconds` of game time (scaled; never while the time scale is 0).
struct Wait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Resume after `seconds` of real time, whatever the time scale.
struct WaitRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Resume in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Resume once `predicate()` is true (Until) or false (While), checked once a frame from the next frame on.
template <typename Predicate, bool Expected>
struct ConditionAwaiter {
    Predicate predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        RoutineWait wait;
        wait.kind = RoutineWait::Kind::Condition;
        wait.condition = [](void* self) {
            return static_cast<bool>(static_cast<ConditionAwaiter*>(self)->predicate()) == Expected;
        };
        wait.context = this;
        SuspendRoutine(h, wait);
    }
    void await_resume() const noexcept {}
};

template <typename Predicate>
ConditionAwaiter<Predicate, true> Until(Predicate predicate) {
    return {std::move(predicate)};
}
template <typename Predicate>
ConditionAwaiter<Predicate, false> While(Predicate predicate) {
    return {std::move(predicate)};
}

// co_await a started routine's handle: resume once it has ended (at once if it already has).
struct CoroutineAwaiter {
    Coroutine coroutine;
    bool await_ready() const { return !coroutine.IsRunning(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
inline CoroutineAwaiter operator co_await(Coroutine coroutine) { return {coroutine}; }

}  // namespace gy
