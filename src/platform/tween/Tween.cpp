/*
 * Gives tween handles their behaviour. A call resolves the handle to its live record in the tween
 * system, then reads or changes that record. Setters go through Modify and return the same handle,
 * so calls chain. Once the tween has ended, setters and controls do nothing and queries answer
 * false or zero. Seeking, completing and killing are left to TweenSystem.
 */
#include "platform/tween/Tween.h"

#include <utility>

#include "platform/scene/Engine.h"
#include "platform/tween/TweenSystem.h"

namespace gy {

namespace {

// The live record behind a handle; null when the tween has ended or no engine exists any more.
TweenRecord* Resolve(const Tween& tween) {
    if (tween.generation() == 0 || !Engine::HasCurrent()) return nullptr;
    TweenSystem* system = Engine::Current().FindSystem<TweenSystem>();
    return system ? system->Find(tween) : nullptr;
}

// The change runs before Modify returns, so lambdas may capture arguments by reference. It runs
// only once Resolve has found an engine with a tween system, so they can call TweenSystem::Get.
template <typename Change>
Tween Modify(const Tween& tween, Change change) {
    if (TweenRecord* record = Resolve(tween)) change(*record);
    return tween;
}

}  // namespace

bool Tween::IsActive() const {
    return Resolve(*this) != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenRecord* record = Resolve(*this);
    return record && record->playing && !record->complete;
}

// Also false for a tween that completed and whose record is gone, so false alone does not mean it
// is unfinished.
bool Tween::IsComplete() const {
    const TweenRecord* record = Resolve(*this);
    return record && record->complete;
}

float Tween::Elapsed() const {
    const TweenRecord* record = Resolve(*this);
    // Time spent in the delay counts as zero: with a delay of 1, a record at 0.4 gives 0 and one
    // at 2.5 gives 1.5.
    return record ? static_cast<float>(std::max(0.0, record->elapsed - record->delay)) : 0.0f;
}

float Tween::Duration() const {
    const TweenRecord* record = Resolve(*this);
    return record ? record->duration : 0.0f;
}

Tween Tween::SetEase(Ease ease, float backOvershoot) const {
    return Modify(*this, [&](TweenRecord& r) {
        r.ease = ease;
        r.overshoot = backOvershoot;
        // Drops a curve set earlier; the curve overload, in turn, leaves ease and overshoot as
        // they were.
        r.curve.reset();
    });
}

Tween Tween::SetEase(EaseCurve curve) const {
    return Modify(*this,
                  [&](TweenRecord& r) { r.curve = std::make_shared<const EaseCurve>(std::move(curve)); });
}

Tween Tween::SetDelay(float seconds) const {
    return Modify(*this, [&](TweenRecord& r) { r.delay = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Modify(*this, [&](TweenRecord& r) {
        // Every negative count is stored as -1, while 0 is kept as given.
        r.loops = count < 0 ? -1 : count;
        r.loopType = type;
    });
}

Tween Tween::SetId(int id) const {
    return Modify(*this, [&](TweenRecord& r) {
        r.intId = id;
        r.hasIntId = true;
    });
}

Tween Tween::SetId(std::string id) const {
    return Modify(*this, [&](TweenRecord& r) { r.stringId = std::move(id); });
}

Tween Tween::SetTarget(const Object* target) const {
    return Modify(*this, [&](TweenRecord& r) { TweenSystem::Get().Aim(r, target); });
}

Tween Tween::SetRelative(bool relative) const {
    return Modify(*this, [&](TweenRecord& r) { r.relative = relative; });
}

Tween Tween::SetSpeedBased(bool speedBased) const {
    return Modify(*this, [&](TweenRecord& r) { r.speedBased = speedBased; });
}

Tween Tween::SetUpdate(bool unscaled) const {
    return Modify(*this, [&](TweenRecord& r) { r.unscaled = unscaled; });
}

Tween Tween::SetTimeScale(float scale) const {
    return Modify(*this, [&](TweenRecord& r) { r.timeScale = scale; });
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return Modify(*this, [&](TweenRecord& r) { r.autoKill = autoKill; });
}

Tween Tween::SetCosmetic(bool cosmetic) const {
    return Modify(*this, [&](TweenRecord& r) { r.cosmetic = cosmetic; });
}

Tween Tween::OnStart(TweenCallback callback) const {
    return Modify(*this, [&](TweenRecord& r) { r.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(TweenCallback callback) const {
    return Modify(*this, [&](TweenRecord& r) { r.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(TweenCallback callback) const {
    return Modify(*this, [&](TweenRecord& r) { r.onComplete = std::move(callback); });
}

Tween Tween::OnKill(TweenCallback callback) const {
    return Modify(*this, [&](TweenRecord& r) { r.onKill = std::move(callback); });
}

void Tween::Pause() const {
    Modify(*this, [](TweenRecord& r) { r.playing = false; });
}

void Tween::Play() const {
    // A completed tween stays stopped here; Restart clears the complete flag first.
    Modify(*this, [](TweenRecord& r) { r.playing = !r.complete; });
}

void Tween::Restart() const {
    Modify(*this, [](TweenRecord& r) {
        r.complete = false;
        r.playing = true;
        // Record time includes the delay, so 0 is the start of the delay and not of the motion.
        TweenSystem::Get().Seek(r, 0.0, SeekMode::Jump);
    });
}

void Tween::Rewind() const {
    Modify(*this, [](TweenRecord& r) {
        r.complete = false;
        r.playing = false;
        TweenSystem::Get().Seek(r, 0.0, SeekMode::Jump);
    });
}

void Tween::Goto(float seconds, bool andPlay) const {
    Modify(*this, [&](TweenRecord& r) {
        r.playing = andPlay;
        // Seconds count from the end of the delay: with a delay of 1, Goto(2) seeks to 3, and
        // negative seconds land on 1.
        TweenSystem::Get().Seek(r, static_cast<double>(r.delay) + std::max(0.0f, seconds), SeekMode::Jump);
    });
}

void Tween::Complete() const {
    Modify(*this, [](TweenRecord& r) { TweenSystem::Get().Complete(r); });
}

void Tween::Kill(bool complete) const {
    Modify(*this, [&](TweenRecord& r) {
        if (complete) TweenSystem::Get().Complete(r);
        TweenSystem::Get().Kill(r);
    });
}

}  // namespace gy
