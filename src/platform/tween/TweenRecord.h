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

    std::unique_ptr<TweenDriver> driver;
    TweenCallback onStart;
    TweenCallback onUpdate;
    TweenCallback onComplete;
    TweenCallback onKill;
    std::shared_ptr<const EaseCurve> curve;  // replaces `ease` when set
    std::string stringId;
    Ref<Object> target;

    float duration = 0.0f;
    float delay = 0.0f;
    double elapsed = 0.0;  // since it was (re)started, delay included; double so long runs do not drift
    float timeScale = 1.0f;
    float overshoot = kDefaultBackOvershoot;
    int loops = 1;  // -1: endless
    int loop = 0;   // the loop being played
    int intId = 0;
    std::uint32_t generation = 1;
    std::uint32_t parent = kNoParent;  // the sequence that drives it
    unsigned serial = 0;               // bumped by every seek; a callback that seeks again ends the outer one

    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    State state = State::Free;
    bool hasIntId = false;
    bool hasTarget = false;
    bool started = false;
    bool complete = false;
    bool atStart = false;  // drawn at its start while waiting for its delay (drawn once, not every frame)
    bool playing = true;
    bool autoKill = true;
    bool relative = false;
    bool speedBased = false;  // `duration` holds units a second until the tween starts
    bool unscaled = false;
    bool isSequence = false;
};

}  // namespace gy
