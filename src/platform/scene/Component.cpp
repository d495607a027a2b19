/*
 * Numbers the component types and passes changes of a component's enabled and resting flags on to
 * the current engine, which keeps the phase lists.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace gy {

ComponentKind NextComponentKind() {
    static ComponentKind last = 0;
    return ++last;
}

Component::~Component() = default;

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy() && awoken_; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Not awake, on an inactive object or being destroyed: only the flag changes, and no hook is
    // called from here.
    if (!awoken_ || !gameObject_->activeInHierarchy() || destroyPending_) return;
    Engine& engine = Engine::Current();
    if (enabled) {
        engine.Enable(*this);
    } else {
        engine.Disable(*this);
    }
}

void Component::SetUpdateResting(bool resting) {
    if (updateResting_ == resting) return;
    updateResting_ = resting;
    // An unlisted component just keeps the flag.
    if (listed_ && HasPhase(phases_, FramePhase::Update)) Engine::Current().updates_.SetResting(*this, resting);
}

}  // namespace gy
