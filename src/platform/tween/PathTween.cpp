#include "platform/tween/PathTween.h"

#include "platform/tween/PathDriver.h"

namespace gy {

PathTween PathTween::SetLookAt(float lookAhead) const {
    // The driver lives as long as the tween; a handle that outlived it must not reach it.
    if (IsActive()) driver_->SetLookAhead(lookAhead);
    return *this;
}

}  // namespace gy
