#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/EngineSystem.h"
#include "platform/tween/AimedTargets.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRecord.h"

namespace gy {

class Object;

// Owns and advances every tween of the current engine, after the routines of each frame (Order 200).
//
// Lifecycle contract:
// - A tween starts (reads its start value, fires OnStart) in the first tween update after it is made, and
//   that update already advances it by the frame's delta, so a 1 s tween made before a frame is done after
//   60 frames of 1/60 s. A tween of duration 0 completes in that first update.
// - Callbacks may make, kill, complete or restart any tween, themselves included. Tweens made inside a
//   callback first advance in the next frame. Killed records are recycled only after the update loop.
// - A tween with a target stops (OnKill, no OnComplete) as soon as its target object has been freed; it
//   never writes to it afterwards.
// - Tweens appended to a sequence are driven by it alone and die with it.
class TweenSystem : public EngineSystem {
public:
    static TweenSystem& Get();

    int Order() const override { return 200; }
    void AfterUpdate() override;

    Tween Create(std::unique_ptr<TweenDriver> driver, float duration);
    // The live (not killed) record behind a handle, or null.
    TweenRecord* Find(Tween tween);
    const TweenRecord* Find(Tween tween) const;

    // Moves the tween to `elapsed` seconds (delay included) and draws it there.
    void Seek(TweenRecord& record, double elapsed, SeekMode mode) {
        // Most seeks come from sequences, for tweens still waiting for their turn with nothing to draw (not
        // begun, or their start already drawn): those only take the time, without a call.
        if (elapsed < record.delay && (!record.started || record.atStart)) {
            ++record.serial;
            record.elapsed = elapsed;
            record.complete = false;
            return;
        }
        SeekAndDraw(record, elapsed, mode);
    }
    void Complete(TweenRecord& record);
    void Kill(TweenRecord& record);
    // Hands a tween to a sequence: it stops advancing on its own.
    void Adopt(Tween sequence, Tween child);
    // Sets the object the tween dies with and is found by (null for none).
    void Aim(TweenRecord& record, const Object* target);
    // False only when no tween aims at `object`, directly or through one of its components.
    bool MayBeAimedAt(const Object* object) const { return aimed_.MayBeAimedAt(object); }

    // Every top-level tween that `match` accepts; nested ones are reached through their sequence. Tweens
    // that `action` makes are not visited. `match.Possible(*this)` false means none can match: no walk.
    template <typename Match, typename Action>
    void ForEachMatching(const Match& match, const Action& action) {
        if (!match.Possible(*this)) return;
        const std::size_t count = active_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const ActiveTween entry = active_[i];
            if (!entry.nested && entry.IsLive() && match(*entry.record)) {
                action(entry.handle, *entry.record);
            }
        }
    }
    // Live records, those nested in sequences included.
    int ActiveCount() const;

private:
    // The record is kept beside its handle so the frame loop reaches it without a lookup; records never move.
    // A tween handed to a sequence is marked at once, so the frame loop passes it without touching its record,
    // and moves to the nested list at the next collection.
    struct ActiveTween {
        Tween handle;
        TweenRecord* record;
        std::uint64_t order;  // when it was made: the two lists together keep creation order
        bool nested = false;
        bool IsLive() const {
            return record->generation == handle.generation() && record->state == TweenRecord::State::Live;
        }
    };

    void SeekAndDraw(TweenRecord& record, double elapsed, SeekMode mode);
    void Render(TweenRecord& record, int loop, float t, SeekMode mode);
    // Part way through a tween of a cosmetic sequence while nothing draws the world: its value is not drawn.
    bool Undrawn(const TweenRecord& record, float t, SeekMode mode) const;
    void Finish(TweenRecord& record);
    bool TargetAlive(TweenRecord& record);
    static void Fire(TweenCallback& callback);
    // Every entry of both lists, in creation order, as if they were one list. By index: `visit` may make
    // tweens (which the top-level list then holds); the nested list changes only in Collect().
    template <typename Visit>
    void InCreationOrder(const Visit& visit);
    void Collect();
    void Release(std::uint32_t index);

    std::deque<TweenRecord> records_;  // a deque: records keep their address while callbacks add more
    // Where this engine's fresh records start counting, so a handle kept from an earlier engine (as between
    // tests) never matches a record of this one.
    std::uint32_t firstGeneration_ = NextFirstGeneration();
    static std::uint32_t NextFirstGeneration();
    // Live and killed-but-not-yet-recycled tweens, in creation order: the frame loop walks the top-level ones
    // only, and most live tweens sit in sequences.
    std::vector<ActiveTween> active_;
    std::vector<ActiveTween> nested_;
    std::uint64_t made_ = 0;
    std::vector<std::uint32_t> free_;
    std::vector<const TweenRecord*> killed_;  // to recycle at the next collection
    AimedTargets aimed_;                      // the targets and target owners of every unrecycled record
    bool nestedKilled_ = false;               // one of them sits in the nested list
    bool adoptionPending_ = false;  // entries to move to the nested list
    bool seen_ = true;              // whether the world is drawn, as of this frame's update
};

}  // namespace gy
