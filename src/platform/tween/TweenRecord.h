#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenCallback.h"
#include "platform/tween/TweenDriver.h"

namespace gy {

// One pooled tween or sequence, owned by the TweenSystem and reached through Tween handles.
struct TweenRecord {
    static constexpr std::uint32_t kNoParent = 0xFFFFFFFFu;
    enum class State : std::uint8_t { Free, Live, Killed };

    // What every frame reads comes first, so advancing a tween touches as few cache lines as possible.
    std::uint32_t generation = 1;
    std::uint32_t parent = kNoParent;  // the sequence that drives it
    State state = State::Free;
    bool playing = true;
    bool complete = false;
    bool started = false;
    bool atStart = false;  // drawn at its start while waiting for its delay (drawn once, not every frame)
    bool unscaled = false;
    bool hasTarget = false;
    bool cosmetic = false;  // see Tween::SetCosmetic
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    float duration = 0.0f;
    float delay = 0.0f;
    float timeScale = 1.0f;
    float overshoot = kDefaultBackOvershoot;
    int loops = 1;  // -1: endless
    int loop = 0;   // the loop being played
    unsigned serial = 0;   // bumped by every seek; a callback that seeks again ends the outer one
    double elapsed = 0.0;  // since it was (re)started, delay included; double so long runs do not drift
    std::unique_ptr<TweenDriver> driver;
    std::shared_ptr<const EaseCurve> curve;  // replaces `ease` when set

    TweenCallback onUpdate;
    TweenCallback onStart;
    TweenCallback onComplete;
    TweenCallback onKill;
    Ref<Object> target;
    // The game object of a component target, found once when the target is set: look-ups by game object
    // match the tweens of its components without a cast per record. Read only while `target` is alive.
    const Object* targetOwner = nullptr;
    // The target's address as set, so a look-up compares addresses before it asks `target` whether it lives.
    const Object* targetObject = nullptr;
    std::string stringId;
    int intId = 0;
    bool hasIntId = false;
    bool autoKill = true;
    bool relative = false;
    bool speedBased = false;  // `duration` holds units a second until the tween starts
    bool isSequence = false;
    // Where it sits in the system's pool and when it was made, so a kill is noted without a search.
    std::uint32_t index = 0;
    std::uint64_t made = 0;
};

}  // namespace gy
