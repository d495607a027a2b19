/*
 * Runs a state machine over named states and poses the object from the current state's clip. Names
 * become hashes on the way in, and states, transitions and parameters are then found by linear
 * search on them. Setters only store parameter values; Update advances time, tests the transitions
 * against those values, fires at most one and then poses. Add the states before relying on Update,
 * which does nothing while there is no current state.
 */
#include "platform/render/Animator.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace gy {

int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // Taken as an unsigned byte, because plain char is signed on some platforms: 0xE9 would
        // widen to 0xFFFFFFE9 there and give another hash.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

AnimatorTransition& AnimatorTransition::When(std::string_view parameter, AnimatorCondition::Mode mode,
                                             float threshold) {
    conditions.push_back({Animator::StringToHash(parameter), mode, threshold});
    return *this;
}

// The returned reference points into states_, so finish with it before adding another state, which
// may move them all.
Animator::State& Animator::AddState(std::string name, AnimationClip clip, float stateSpeed) {
    const int hash = StringToHash(name);
    states_.push_back({std::move(name), hash, std::move(clip), stateSpeed});
    if (current_ < 0) current_ = 0;
    return states_.back();
}

// As with AddState, the reference lasts only until the next transition is added; chain its
// conditions straight away.
AnimatorTransition& Animator::AddTransition(std::string_view from, std::string_view to) {
    transitions_.push_back(
        {from.empty() ? kAnyState : StringToHash(from), StringToHash(to), {}, false, 1.0f});
    return transitions_.back();
}

// Finds the parameter or adds it at 0, so setting one needs no declaration. Adding may move the
// others, so hold no reference across calls.
Animator::Parameter& Animator::Param(int id) {
    for (Parameter& p : parameters_) {
        if (p.id == id) return p;
    }
    parameters_.push_back({id, 0.0f, false});
    return parameters_.back();
}

// Reads without adding: a parameter never set counts as 0, so an IfNot condition on it passes.
float Animator::GetValue(int id) const {
    for (const Parameter& p : parameters_) {
        if (p.id == id) return p.value;
    }
    return 0.0f;
}

void Animator::SetTrigger(int id) {
    Parameter& p = Param(id);
    p.value = 1.0f;
    // The mark tells Fire to clear this parameter once used; bools and numbers lack it and keep
    // their value.
    p.trigger = true;
}
void Animator::ResetTrigger(int id) {
    Param(id).value = 0.0f;
}
void Animator::SetBool(int id, bool value) {
    Param(id).value = value ? 1.0f : 0.0f;
}
void Animator::SetFloat(int id, float value) {
    Param(id).value = value;
}
void Animator::SetInteger(int id, int value) {
    Param(id).value = static_cast<float>(value);
}

int Animator::FindState(int hash) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

void Animator::Play(int stateHash, float normalizedTime) {
    const int index = FindState(stateHash);
    if (index < 0) {
        Log::Warning("Animator on {}: no state with hash {}", gameObject().name(), stateHash);
        return;
    }
    // Jumps even into the state already playing, which restarts it at the given time. No
    // conditions are tested and no triggers consumed.
    current_ = index;
    normalizedTime_ = normalizedTime;
}

const std::string& Animator::currentStateName() const {
    static const std::string kNone;
    return current_ >= 0 ? states_[Index(current_)].name : kNone;
}

// The conditions must all hold, and a transition with none passes as soon as its exit time allows.
bool Animator::Passes(const AnimatorTransition& transition) const {
    // Time counts on through loops, so an exit time of 2 waits for two full cycles, and once
    // reached it stays reached.
    if (transition.hasExitTime && normalizedTime_ < transition.exitTime) return false;
    // Without this, a bool that stays true would re-enter the same state every frame and hold its
    // clip at the start.
    if (transition.from == kAnyState && transition.to == currentStateHash()) return false;
    using Mode = AnimatorCondition::Mode;
    for (const AnimatorCondition& c : transition.conditions) {
        const float v = GetValue(c.parameter);
        const bool ok =
            (c.mode == Mode::If && v != 0.0f) || (c.mode == Mode::IfNot && v == 0.0f) ||
            (c.mode == Mode::Greater && v > c.threshold) || (c.mode == Mode::Less && v < c.threshold) ||
            (c.mode == Mode::Equals && v == c.threshold) || (c.mode == Mode::NotEqual && v != c.threshold);
        if (!ok) return false;
    }
    return true;
}

void Animator::Fire(const AnimatorTransition& transition) {
    for (const AnimatorCondition& c : transition.conditions) {
        Parameter& p = Param(c.parameter);
        if (p.trigger) p.value = 0.0f;
    }
    const int index = FindState(transition.to);
    if (index < 0) return;
    // The time left over is dropped: the new state starts from exactly 0 and is posed there in the
    // same Update.
    current_ = index;
    normalizedTime_ = 0.0f;
}

void Animator::Update() {
    if (current_ < 0) return;
    const State& state = states_[Index(current_)];
    // A length of zero or less counts as one second, which keeps the division below finite.
    const float length = state.clip.length > 0.0f ? state.clip.length : 1.0f;
    // With both speeds at 1, a frame of 0.1 s in a clip of 0.5 s adds 0.2 cycles.
    normalizedTime_ += Time::deltaTime() * speed * state.speed / length;
    // One walk for both kinds: the first from any state that passes wins, else the first from this one.
    const AnimatorTransition* chosen = nullptr;
    for (const AnimatorTransition& transition : transitions_) {
        if (transition.from == kAnyState) {
            if (Passes(transition)) {
                chosen = &transition;
                break;
            }
        } else if (!chosen && transition.from == state.hash && Passes(transition)) {
            // Kept without stopping the walk, since a later transition from any state still takes
            // precedence.
            chosen = &transition;
        }
    }
    if (chosen) Fire(*chosen);
    // Most animators pose nothing in a frame (a state without a clip, or culled while nothing draws): they
    // are told apart here, before paying for a call that works out a pose.
    const AnimationClip& clip = states_[Index(current_)].clip;
    if (!clip.Animates()) return;
    // Taken once, before the first pose is written: afterwards the transform holds animated
    // values, and reading them again would pile each offset on the last. It comes before the
    // culling test, so a culled animator has its rest pose too.
    if (!restCaptured_) {
        Transform& t = transform();
        rest_ = {t.localPosition(), t.localRotation(), t.localScale()};
        restCaptured_ = true;
    }
    if (cullingMode == CullingMode::CullUpdateTransforms && !Engine::Current().drawsTheWorld()) return;
    Pose(clip);
}

void Animator::Pose(const AnimationClip& clip) {
    Transform& t = transform();
    // A loop keeps the fraction, so 2.25 plays at 0.25; a one-shot clip stays at its end from 1
    // on.
    const float phase =
        clip.loop ? normalizedTime_ - std::floor(normalizedTime_) : std::fmin(normalizedTime_, 1.0f);
    const LocalPose pose = clip.Evaluate(rest_, phase);
    if (clip.channels & AnimationClip::Position) t.SetLocalPosition(pose.position);
    if (clip.channels & AnimationClip::Rotation) t.SetLocalRotation(pose.rotation);
    if (clip.channels & AnimationClip::Scale) t.SetLocalScale(pose.scale);
}

}  // namespace gy
