#pragma once

namespace gy {

class Component;

// A part of the engine that runs in the frame loop (physics, routines, tweens, rendering, input).
// Systems run in ascending Order() within each phase.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual int Order() const { return 0; }
    // 1. before anything else in the frame
    virtual void Input() {}
    // 2. each fixed step, after the components' FixedUpdate
    virtual void FixedStep(float /*dt*/) {}
    // 3. just before Update (after the fixed steps and pending Starts)
    virtual void BeforeUpdate() {}
    // 4–5. after Update, before LateUpdate (routines, then tweens)
    virtual void AfterUpdate() {}
    // 7. after LateUpdate
    virtual void Render() {}
    virtual void EndOfFrame() {}
    // A component with running routines lost its active object or is being destroyed.
    virtual void OnComponentDeactivated(Component& /*component*/) {}
};

}  // namespace gy
