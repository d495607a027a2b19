#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <utility>

#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/SequenceDriver.h"

namespace gy {

namespace {

constexpr double kTimeTolerance = 1e-5;

bool LoopRunsBackwards(const TweenRecord& record, int loop) {
    return record.loopType == LoopType::Yoyo && loop % 2 == 1;
}

// Where a loop ends in its own progress: a backwards yoyo loop ends at its start.
float LoopEnd(const TweenRecord& record, int loop) {
    return LoopRunsBackwards(record, loop) ? 0.0f : 1.0f;
}

}  // namespace

TweenSystem& TweenSystem::Get() {
    return Engine::Current().System<TweenSystem>();
}

Tween TweenSystem::Create(std::unique_ptr<TweenDriver> driver, float duration) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(records_.size());
        records_.emplace_back().generation = firstGeneration_;
    }
    TweenRecord& record = records_[index];
    const std::uint32_t generation = record.generation;
    record = TweenRecord{};
    record.generation = generation;
    record.state = TweenRecord::State::Live;
    record.driver = std::move(driver);
    record.duration = std::max(0.0f, duration);
    record.index = index;
    record.made = made_++;
    Tween handle(index, generation);
    active_.push_back({handle, &record, record.made, false});
    return handle;
}

std::uint32_t TweenSystem::NextFirstGeneration() {
    static std::uint32_t next = 1;
    const std::uint32_t first = next;
    next += 1u << 20;  // room for a million reuses of each record before two engines could meet
    return first == 0 ? 1 : first;
}

TweenRecord* TweenSystem::Find(Tween tween) {
    if (tween.index() >= records_.size()) return nullptr;
    TweenRecord& record = records_[tween.index()];
    return record.generation == tween.generation() && record.state == TweenRecord::State::Live ? &record
                                                                                               : nullptr;
}

const TweenRecord* TweenSystem::Find(Tween tween) const {
    return const_cast<TweenSystem*>(this)->Find(tween);
}

void TweenSystem::AfterUpdate() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    seen_ = Engine::Current().drawsTheWorld();
    // Only the tweens that existed when the update began: those made by callbacks wait for the next frame.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read in place rather than copied out: only the record is used once a Seek may have grown the list.
        const ActiveTween& entry = active_[i];
        if (entry.nested || !entry.IsLive()) continue;
        TweenRecord& record = *entry.record;
        if (!record.playing || record.complete) continue;
        const float delta = (record.unscaled ? unscaled : scaled) * record.timeScale;
        if (!seen_ && record.cosmetic && record.started && record.loops < 0 && !record.onUpdate) {
            record.elapsed += delta;
            continue;
        }
        Seek(record, record.elapsed + delta, SeekMode::Play);
    }
    if (!killed_.empty() || adoptionPending_) Collect();
}

void TweenSystem::SeekAndDraw(TweenRecord& record, double elapsed, SeekMode mode) {
    const unsigned serial = ++record.serial;
    auto interrupted = [&] { return record.state != TweenRecord::State::Live || record.serial != serial; };
    record.elapsed = elapsed;

    if (elapsed < record.delay) {
        record.complete = false;
        // Back before its start, a tween restores its start value once and then leaves the property alone:
        // an earlier tween of the same sequence may be animating it meanwhile.
        if (record.started && !record.atStart) {
            record.loop = 0;
            Render(record, 0, 0.0f, mode);
            record.atStart = true;
        }
        return;
    }
    if (!record.started) {
        if (!TargetAlive(record)) return;
        record.started = true;
        if (record.driver) record.driver->Begin(record.relative);
        if (record.speedBased) {
            const float speed = record.duration;
            record.duration = speed > 0.0f && record.driver ? record.driver->Distance() / speed : 0.0f;
        }
        Fire(record.onStart);
        if (interrupted()) return;
    }

    const double played = elapsed - record.delay;
    const double duration = record.duration;
    const bool endless = record.loops < 0;
    const int lastLoop = endless ? 0 : std::max(record.loops, 1) - 1;
    // The tolerance absorbs float rounding of frame deltas and sequence times: 60 frames of 1/60 s end a 1 s
    // tween.
    const bool pastEnd =
        !endless && (duration <= 0.0 || played + kTimeTolerance >= duration * (lastLoop + 1));
    // Past the delay `played` is never negative, so truncating the loop count floors it.
    const int loop = pastEnd ? lastLoop : (duration > 0.0 ? static_cast<int>(played / duration) : 0);
    if (pastEnd && record.complete && mode == SeekMode::Play)
        return;  // a finished child of a running sequence

    if (mode == SeekMode::Play && loop > record.loop) {
        // Finish the loop that was left so a sequence sees all of it, then begin the new one.
        Render(record, record.loop, LoopEnd(record, record.loop), SeekMode::Play);
        if (interrupted()) return;
        if (record.loopType != LoopType::Yoyo) mode = SeekMode::Wrap;
    }
    record.loop = loop;
    record.atStart = false;
    const float t = pastEnd ? 1.0f : static_cast<float>((played - loop * duration) / duration);
    Render(record, loop, t, mode);
    if (interrupted()) return;
    if (pastEnd) {
        Finish(record);
    } else {
        record.complete = false;
    }
}

void TweenSystem::Render(TweenRecord& record, int loop, float t, SeekMode mode) {
    if (!TargetAlive(record)) return;
    if (LoopRunsBackwards(record, loop)) t = 1.0f - t;
    if (record.driver && !Undrawn(record, t, mode)) {
        const float eased =
            record.curve ? record.curve->Evaluate(t) : EvaluateEase(record.ease, t, record.overshoot);
        const int increments = record.loopType == LoopType::Incremental ? loop : 0;
        record.driver->Apply(eased, increments, mode);
    }
    if (record.state == TweenRecord::State::Live) Fire(record.onUpdate);
}

bool TweenSystem::Undrawn(const TweenRecord& record, float t, SeekMode mode) const {
    return !seen_ && mode == SeekMode::Play && t > 0.0f && t < 1.0f && record.parent != TweenRecord::kNoParent &&
           records_[record.parent].cosmetic;
}

void TweenSystem::Finish(TweenRecord& record) {
    if (record.complete) return;
    record.complete = true;
    record.playing = false;
    Fire(record.onComplete);
    if (record.state == TweenRecord::State::Live && record.complete && record.autoKill &&
        record.parent == TweenRecord::kNoParent) {
        Kill(record);
    }
}

void TweenSystem::Complete(TweenRecord& record) {
    // As if it had played to the end in one step: a sequence fires the callbacks it skips.
    if (record.loops >= 0) {
        const double end = record.delay + static_cast<double>(record.duration) * std::max(record.loops, 1);
        Seek(record, end, SeekMode::Play);
        return;
    }
    // An endless tween completes at the end of the loop it is in.
    if (!record.started) Seek(record, record.delay, SeekMode::Play);
    if (record.state != TweenRecord::State::Live) return;
    Render(record, record.loop, LoopEnd(record, record.loop), SeekMode::Play);
    if (record.state == TweenRecord::State::Live) Finish(record);
}

void TweenSystem::Kill(TweenRecord& record) {
    if (record.state != TweenRecord::State::Live) return;
    record.state = TweenRecord::State::Killed;
    killed_.push_back(&record);
    nestedKilled_ = nestedKilled_ || record.parent != TweenRecord::kNoParent;
    if (record.isSequence) {
        // Its tweens die with it, in the order they were made. Callbacks cannot add to a killed sequence, so
        // its own timeline lists them all; usually they were placed in that order and it need not search.
        const std::uint32_t self = record.index;
        const auto killOwn = [&](TweenRecord& child) {
            if (child.state == TweenRecord::State::Live && child.parent == self) Kill(child);
        };
        const auto& timeline = static_cast<const SequenceDriver&>(*record.driver);
        if (timeline.placedInCreationOrder()) {
            timeline.ForEachPlaced(killOwn);
        } else {
            InCreationOrder([&](const ActiveTween& entry) {
                if (entry.IsLive()) killOwn(*entry.record);
            });
        }
    }
    Fire(record.onKill);
}

void TweenSystem::Adopt(Tween sequence, Tween child) {
    TweenRecord* record = Find(child);
    if (!record) return;
    // Tweens are placed in a sequence as they are made, so their entry is found from the back at once.
    auto entry = std::find_if(active_.rbegin(), active_.rend(),
                              [child](const ActiveTween& t) { return t.handle == child; });
    if (entry != active_.rend()) {
        entry->nested = true;
        adoptionPending_ = true;  // off the frame loop's list
    }
    record->parent = sequence.index();
    record->playing = true;
    record->elapsed = 0.0f;
}

void TweenSystem::Aim(TweenRecord& record, const Object* target) {
    aimed_.Remove(record.targetObject);
    aimed_.Remove(record.targetOwner);
    record.target.Reset(const_cast<Object*>(target));
    record.hasTarget = target != nullptr;
    record.targetObject = target;
    const auto* component = dynamic_cast<const Component*>(target);
    record.targetOwner = component ? &component->gameObject() : nullptr;
    aimed_.Add(record.targetObject);
    aimed_.Add(record.targetOwner);
}

bool TweenSystem::TargetAlive(TweenRecord& record) {
    if (!record.hasTarget || record.target) return true;
    Kill(record);
    return false;
}

void TweenSystem::Fire(TweenCallback& callback) {
    // Records are recycled only by Collect(), so the callback object outlives its own call even when it
    // kills its tween.
    if (callback) callback();
}

int TweenSystem::ActiveCount() const {
    const auto live = [](const ActiveTween& t) { return t.IsLive(); };
    return static_cast<int>(std::count_if(active_.begin(), active_.end(), live) +
                            std::count_if(nested_.begin(), nested_.end(), live));
}

template <typename Visit>
void TweenSystem::InCreationOrder(const Visit& visit) {
    std::size_t top = 0;
    std::size_t inner = 0;
    while (top < active_.size() || inner < nested_.size()) {
        const bool fromTop =
            inner == nested_.size() || (top < active_.size() && active_[top].order < nested_[inner].order);
        const ActiveTween entry = fromTop ? active_[top++] : nested_[inner++];
        visit(entry);
    }
}

void TweenSystem::Collect() {
    const auto recycled = [](const ActiveTween& t) { return t.record->generation != t.handle.generation(); };
    if (!killed_.empty()) {
        // Freed in creation order, so records are reused in the order they always were.
        std::sort(killed_.begin(), killed_.end(), [](const TweenRecord* a, const TweenRecord* b) { return a->made < b->made; });
        for (const TweenRecord* record : killed_) Release(record->index);
        killed_.clear();
        if (std::exchange(nestedKilled_, false)) std::erase_if(nested_, recycled);
    }
    if (std::exchange(adoptionPending_, false)) {
        for (const ActiveTween& entry : active_) {
            if (!entry.nested || recycled(entry)) continue;
            const auto later = std::upper_bound(
                nested_.begin(), nested_.end(), entry.order,
                [](std::uint64_t order, const ActiveTween& t) { return order < t.order; });
            nested_.insert(later, entry);
        }
    }
    std::erase_if(active_, [&](const ActiveTween& t) { return t.nested || recycled(t); });
}

void TweenSystem::Release(std::uint32_t index) {
    TweenRecord& record = records_[index];
    aimed_.Remove(record.targetObject);
    aimed_.Remove(record.targetOwner);
    const std::uint32_t generation = record.generation + 1;
    record = TweenRecord{};
    record.generation = generation;
    free_.push_back(index);
}

}  // namespace gy
