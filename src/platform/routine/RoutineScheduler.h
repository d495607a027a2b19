#pragma once

#include <cstdint>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/EngineSystem.h"

namespace gy {

class Component;

// Runs every routine of the current engine. Each frame, after Update, it resumes the routines whose wait
// is over, in the order they were started. A wait always lasts at least until the next frame.
// Routines end with their owner: deactivating or destroying its object stops them.
class RoutineScheduler : public EngineSystem {
public:
    static RoutineScheduler& Get();
    ~RoutineScheduler() override;

    int Order() const override { return 100; }
    void AfterUpdate() override;
    void OnComponentDeactivated(Component& component) override { StopAll(component); }

    // Runs the routine at once until its first wait.
    Coroutine Start(Component& owner, Routine routine);
    void Stop(std::uint64_t id);
    void StopAll(Component& owner);
    bool IsRunning(std::uint64_t id) const;
    int runningCount() const { return running_; }

    // Used by the awaitables.
    void SetWait(std::uint64_t id, const RoutineWait& wait);
    Component* OwnerOf(std::uint64_t id) const;

private:
    struct Slot {
        Routine::Handle handle;
        Component* owner = nullptr;
        std::uint64_t id = 0;  // 0 while the slot is free
        std::uint64_t parent = 0;
        std::uint32_t generation = 0;
        RoutineWait wait;
        bool running = false;
        bool stopped = false;
    };
    // The clocks as the routine phase began; they stand still until the next frame.
    struct Now {
        long frame;
        double time;
        double unscaledTime;
    };
    Slot* Find(std::uint64_t id);
    const Slot* Find(std::uint64_t id) const;
    bool IsReady(const Slot& slot, const Now& now) const;
    void Resume(std::size_t index);
    void Finish(std::size_t index);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    int running_ = 0;
};

}  // namespace gy
