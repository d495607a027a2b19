#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/AnimationClip.h"
#include "platform/scene/Component.h"

namespace gy {

// A condition on a parameter that a transition needs. Triggers use If and are consumed when the transition
// fires.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    int parameter = 0;  // Animator::StringToHash of its name
    Mode mode = Mode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int from = 0;  // state hash; kAnyState for a transition from every state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    // With an exit time the transition waits until the state's normalised time reaches it (and its
    // conditions).
    bool hasExitTime = false;
    float exitTime = 1.0f;

    AnimatorTransition& When(std::string_view parameter, AnimatorCondition::Mode mode,
                             float threshold = 0.0f);
    AnimatorTransition& OnTrigger(std::string_view trigger) {
        return When(trigger, AnimatorCondition::Mode::If);
    }
    AnimatorTransition& AfterExitTime(float normalizedTime) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
};

// A small state machine that plays procedural clips on its object's transform. States and transitions are
// built in code; the first state added is the default. Each Update advances the current state's time,
// takes at most one transition (from any state first, then from the current one, in the order added) and
// applies the clip to the transform, relative to the local pose it had when the animator first ran.
class Animator : public Component {
public:
    static constexpr int kAnyState = 0;
    struct State {
        std::string name;
        int hash = 0;
        AnimationClip clip;  // the empty clip leaves the transform alone
        float speed = 1.0f;
    };

    // A stable FNV-1a hash of a state or parameter name (the same on every run and platform).
    static int StringToHash(std::string_view name);

    float speed = 1.0f;

    // What the animator does while nothing draws the world (a headless run): AlwaysAnimate poses its object
    // every frame regardless; CullUpdateTransforms keeps the states, their times and transitions going but
    // leaves the object where it is, for motions only the eye sees (a customer's bob, a robot arm's swing).
    enum class CullingMode { AlwaysAnimate, CullUpdateTransforms };
    CullingMode cullingMode = CullingMode::AlwaysAnimate;

    State& AddState(std::string name, AnimationClip clip = {}, float stateSpeed = 1.0f);
    // `from` empty means any state.
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to);

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    bool GetBool(std::string_view name) const { return GetValue(StringToHash(name)) != 0.0f; }
    float GetFloat(std::string_view name) const { return GetValue(StringToHash(name)); }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetValue(StringToHash(name))); }

    // Jumps to a state at a normalised time; an unknown state is ignored with a warning.
    void Play(std::string_view stateName, float normalizedTime = 0.0f) {
        Play(StringToHash(stateName), normalizedTime);
    }
    void Play(int stateHash, float normalizedTime = 0.0f);
    bool IsInState(std::string_view stateName) const { return IsInState(StringToHash(stateName)); }
    bool IsInState(int stateHash) const {
        return current_ >= 0 && states_[Index(current_)].hash == stateHash;
    }
    // Empty before any state is added.
    const std::string& currentStateName() const;
    int currentStateHash() const { return current_ >= 0 ? states_[Index(current_)].hash : 0; }
    // Time in the current state in cycles (1 = one clip length; loops keep counting up).
    float normalizedTime() const { return normalizedTime_; }

    void Update() override;

private:
    struct Parameter {
        int id;
        float value;  // bools and triggers as 0 / 1, integers exactly
        bool trigger;
    };
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    Parameter& Param(int id);
    float GetValue(int id) const;
    int FindState(int hash) const;
    bool Passes(const AnimatorTransition& transition) const;
    void Fire(const AnimatorTransition& transition);
    // Sets the channels the clip names to its pose at the current time.
    void Pose(const AnimationClip& clip);

    std::vector<State> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<Parameter> parameters_;
    int current_ = -1;
    float normalizedTime_ = 0.0f;
    LocalPose rest_;
    bool restCaptured_ = false;
};

}  // namespace gy
