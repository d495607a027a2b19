#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/routine/Routine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenCallback.h"

namespace gy {

class Object;

// A handle to a running tween or sequence. Cheap to copy and safe to keep: once the tween has ended (killed,
// or completed with auto-kill) IsActive() is false and every call is a no-op. Settings return the handle so
// they chain: TweenMove(t, to, 1).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(...).
class Tween {
public:
    Tween() = default;
    Tween(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played since the start, loops included, delay excluded.
    float Elapsed() const;
    // One loop's length in seconds.
    float Duration() const;

    Tween SetEase(Ease ease, float backOvershoot = kDefaultBackOvershoot) const;
    Tween SetEase(EaseCurve curve) const;
    Tween SetDelay(float seconds) const;
    // count -1 loops forever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetId(int id) const;
    Tween SetId(std::string id) const;
    // KillTweens(target) and IsTweening(target) find it; it dies with the target.
    Tween SetTarget(const Object* target) const;
    // The end value is added to the start value instead of replacing it.
    Tween SetRelative(bool relative = true) const;
    // The duration given is a speed in units (degrees for rotations) a second; the real duration follows
    // from the distance when the tween starts. Not for tweens placed in sequences.
    Tween SetSpeedBased(bool speedBased = true) const;
    // Advance by real time, ignoring Time::timeScale().
    Tween SetUpdate(bool unscaled) const;
    Tween SetTimeScale(float scale) const;
    // Keep the tween after it completes so it can be restarted.
    Tween SetAutoKill(bool autoKill) const;
    // The tween only shows motion, and nothing reads what it moves: while nothing draws the world (a headless
    // run) its clock runs on but its target is left where it is, so it is in step once seen again. Honoured
    // for endless loops without an OnUpdate; any other tween plays as usual. On a sequence it leaves its
    // tweens' in-between values undrawn while unseen: they still start, end (drawing their end values) and
    // call back on time, so a sequence whose tweens never read what another moves mid-way stays in step.
    Tween SetCosmetic(bool cosmetic = true) const;

    Tween OnStart(TweenCallback callback) const;
    Tween OnUpdate(TweenCallback callback) const;
    Tween OnComplete(TweenCallback callback) const;
    Tween OnKill(TweenCallback callback) const;

    void Pause() const;
    void Play() const;
    // From the very beginning (delay included), playing.
    void Restart() const;
    // Back to the start values, paused.
    void Rewind() const;
    // To `seconds` of play (delay excluded); completes if that is past the end.
    void Goto(float seconds, bool andPlay = false) const;
    // To the end values at once, with OnComplete (a sequence also fires the callbacks it skips).
    void Complete() const;
    // Ends it where it is (or at its end with OnComplete when `complete`), with OnKill.
    void Kill(bool complete = false) const;

    // co_await in a routine: resumes once the tween has completed or been killed.
    auto operator co_await() const {
        Tween self = *this;
        return Until([self] { return !self.IsActive() || self.IsComplete(); });
    }

    std::uint32_t index() const { return index_; }
    std::uint32_t generation() const { return generation_; }
    bool operator==(const Tween&) const = default;

private:
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;  // records start at 1, so a default handle never matches one
};

}  // namespace gy
