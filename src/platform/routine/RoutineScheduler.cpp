/*
 * Runs coroutines from a table of reusable slots, each holding a frame, its owner and what it
 * waits for. Start fills a slot and resumes the routine at once; an awaitable then records its
 * RoutineWait through SuspendRoutine and SetWait, and AfterUpdate resumes the slot once IsReady
 * agrees. Finish frees the slot when the routine has ended or been stopped. Routine code may start
 * or stop others while it runs, so a slot must be looked up again after a resume.
 */
#include "platform/routine/RoutineScheduler.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace gy {

namespace {
// In seconds: a wait until 5.1 is already over at 5.09995.
constexpr double kWaitTolerance = 1e-4;
}

RoutineScheduler& RoutineScheduler::Get() { return Engine::Current().System<RoutineScheduler>(); }

RoutineScheduler::~RoutineScheduler() {
    // Frames still suspended are destroyed directly, without Finish, so the owners and their
    // counts are not touched.
    for (Slot& slot : slots_) {
        if (slot.id != 0 && slot.handle) slot.handle.destroy();
    }
}

RoutineScheduler::Slot* RoutineScheduler::Find(std::uint64_t id) {
    // The low half is the slot number plus one, so id 0 finds nothing; comparing the whole id then
    // rejects handles to earlier users of the slot.
    auto index = static_cast<std::size_t>(id & 0xFFFFFFFFu);
    if (index == 0 || index > slots_.size()) return nullptr;
    Slot& slot = slots_[index - 1];
    return slot.id == id ? &slot : nullptr;
}

const RoutineScheduler::Slot* RoutineScheduler::Find(std::uint64_t id) const {
    return const_cast<RoutineScheduler*>(this)->Find(id);
}

Coroutine RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Error("Routine could not be started because the game object \"{}\" is inactive",
                   owner.gameObject().name());
        handle.destroy();
        return {};
    }
    std::size_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = slots_.size();
        slots_.emplace_back();
        // Every slot can be free at once: room for them all now, so a finishing routine allocates nothing.
        free_.reserve(slots_.capacity());
    }
    Slot& slot = slots_[index];
    slot.generation++;
    // The third slot on its first use gets (1 << 32) | 3, on its second (2 << 32) | 3, so a stale
    // handle does not match.
    slot.id = (static_cast<std::uint64_t>(slot.generation) << 32u) | (index + 1);
    slot.handle = handle;
    slot.owner = &owner;
    slot.parent = 0;
    slot.wait = {};
    slot.running = false;
    slot.stopped = false;
    handle.promise().id = slot.id;
    owner.routineCount_++;
    ++running_;
    // Copied before Resume, which may grow slots_ and leave the reference dangling, or end the
    // routine and clear the id.
    const std::uint64_t id = slot.id;
    Resume(index);
    return Coroutine(id);
}

void RoutineScheduler::Resume(std::size_t index) {
    slots_[index].running = true;
    Routine::Handle handle = slots_[index].handle;
    handle.resume();
    // The vector may have grown while the routine ran: look the slot up again.
    Slot& slot = slots_[index];
    slot.running = false;
    // The final suspend keeps an ended frame alive, so done() can be asked here and Finish can
    // destroy it.
    if (handle.done() || slot.stopped) Finish(index);
}

void RoutineScheduler::Finish(std::size_t index) {
    Slot& slot = slots_[index];
    // Destroying the frame runs the destructors of its locals, which may call back into the
    // scheduler. What is needed later is copied first, and the slot is released before the
    // destroy, so the old id no longer resolves by then.
    const std::uint64_t id = slot.id;
    const std::uint64_t awaitedChild = slot.wait.kind == RoutineWait::Kind::Routine ? slot.wait.routine : 0;
    Routine::Handle handle = slot.handle;
    slot.owner->routineCount_--;
    slot.id = 0;
    slot.handle = {};
    slot.owner = nullptr;
    free_.push_back(static_cast<std::uint32_t>(index));
    --running_;
    handle.destroy();
    // A child routine awaited by this one is part of its body and ends with it.
    if (Slot* child = Find(awaitedChild); child && child->parent == id) Stop(child->id);
}

// Unknown, ended or already stopped ids are ignored. Only a suspended coroutine may be destroyed,
// so one that is running, even if merely inside its child's first run, is just flagged and Resume
// finishes it.
void RoutineScheduler::Stop(std::uint64_t id) {
    Slot* slot = Find(id);
    if (!slot || slot->stopped) return;
    slot->stopped = true;
    // A routine stopping itself runs on to its next wait; the frame is freed when it gets there.
    if (!slot->running) Finish(static_cast<std::size_t>(slot - slots_.data()));
}

void RoutineScheduler::StopAll(Component& owner) {
    // Finish lowers routineCount_, which ends the scan early once the owner has none left.
    for (std::size_t i = 0; i < slots_.size() && owner.routineCount_ > 0; ++i) {
        if (slots_[i].id != 0 && slots_[i].owner == &owner) Stop(slots_[i].id);
    }
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    const Slot* slot = Find(id);
    return slot && !slot->stopped;
}

void RoutineScheduler::SetWait(std::uint64_t id, const RoutineWait& wait) {
    if (Slot* slot = Find(id)) {
        slot->wait = wait;
        slot->wait.frame = Time::frameCount();
        if (wait.kind == RoutineWait::Kind::Routine) {
            if (Slot* child = Find(wait.routine)) child->parent = id;
        }
    }
}

Component* RoutineScheduler::OwnerOf(std::uint64_t id) const {
    const Slot* slot = Find(id);
    return slot ? slot->owner : nullptr;
}

bool RoutineScheduler::IsReady(const Slot& slot, const Now& now) const {
    // A wait set in frame 10 is first looked at in frame 11, so even Wait{0} skips the rest of its
    // own frame.
    if (now.frame <= slot.wait.frame) return false;
    switch (slot.wait.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame: return true;
        // A hair of tolerance: summed frame times drift, and a 0.1 s wait at 60 fps should take 6 frames, not 7.
        case RoutineWait::Kind::GameTime: return now.time + kWaitTolerance >= slot.wait.until;
        case RoutineWait::Kind::RealTime: return now.unscaledTime + kWaitTolerance >= slot.wait.until;
        // The context is the awaiter itself, which lives in the suspended frame and so lasts as
        // long as the wait.
        case RoutineWait::Kind::Condition: return slot.wait.condition(slot.wait.context);
        case RoutineWait::Kind::Routine: return !IsRunning(slot.wait.routine);
    }
    return true;
}

void RoutineScheduler::AfterUpdate() {
    const Now now{Time::frameCount(), Time::time(), Time::unscaledTime()};
    // Slots appended during the pass lie beyond count; a routine started into a reused slot is
    // held back by the frame check in IsReady.
    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Slot& slot = slots_[i];
        if (slot.id == 0 || slot.running || slot.stopped) continue;
        // Slot order decides when a parent notices its child's end: a child in a lower slot frees
        // it in this same pass, one in a higher slot only in the next frame.
        if (IsReady(slot, now)) Resume(i);
    }
}

// ---- glue used by components and awaitables ----

Coroutine Component::StartCoroutine(Routine routine) { return RoutineScheduler::Get().Start(*this, std::move(routine)); }

void Component::StopCoroutine(const Coroutine& coroutine) {
    if (coroutine) RoutineScheduler::Get().Stop(coroutine.id());
}

void Component::StopAllCoroutines() {
    if (routineCount_ > 0) RoutineScheduler::Get().StopAll(*this);
}

bool Coroutine::IsRunning() const {
    // A handle may be asked after its engine has gone, hence the check before Get.
    return id_ != 0 && Engine::HasCurrent() && RoutineScheduler::Get().IsRunning(id_);
}

void SuspendRoutine(std::coroutine_handle<Routine::promise_type> handle, const RoutineWait& wait) {
    RoutineScheduler::Get().SetWait(handle.promise().id, wait);
}

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::GameTime;
    // Counted from the clock at the co_await: at 12.0, half a second gives 12.5. In a loop of
    // waits, each late wake therefore shifts the ones after it.
    wait.until = static_cast<double>(Time::time()) + seconds;
    SuspendRoutine(h, wait);
}

void WaitRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::RealTime;
    wait.until = static_cast<double>(Time::unscaledTime()) + seconds;
    SuspendRoutine(h, wait);
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::NextFrame;
    SuspendRoutine(h, wait);
}

void CoroutineAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Routine;
    wait.routine = coroutine.id();
    SuspendRoutine(h, wait);
}

bool Routine::ChildAwaiter::await_ready() { return !child; }

bool Routine::ChildAwaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
    RoutineScheduler& scheduler = RoutineScheduler::Get();
    Component* owner = scheduler.OwnerOf(parent.promise().id);
    if (!owner) {
        // With no owner the child cannot be started, and Release has already taken its frame from
        // the Routine, so it is destroyed here and the parent carries on.
        child.destroy();
        return false;
    }
    // The child runs to its first wait inside this call, while the parent's slot still counts as
    // running. Stopping the parent meanwhile only flags it, so this awaiter, part of the parent's
    // frame, stays valid.
    Coroutine started = scheduler.Start(*owner, Routine(child));
    child = {};
    if (!started.IsRunning()) return false;  // finished without waiting: carry straight on
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Routine;
    wait.routine = started.id();
    SuspendRoutine(parent, wait);
    return true;
}

}  // namespace gy
