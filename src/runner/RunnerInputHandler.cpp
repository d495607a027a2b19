/*
 * Overwrites the shared RunnerInputValue on every Update.
 */
#include "runner/RunnerInputHandler.h"

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "runner/RunnerInputValue.h"

namespace gy {

void RunnerInputHandler::Update() {
    if (!Input::primaryHeld()) {
        RunnerInputValue::Reset();
        RunnerInputValue::HaveInput = false;
        return;
    }
    const float width = static_cast<float>(Screen::width());
    // On a screen 2250 wide a drag of 100 counts as 50; a width of zero leaves the drag unscaled.
    const float scale = width > 0.0f ? kReferenceWidth / width : 1.0f;
    RunnerInputValue::DragDelta = Input::dragDelta() * scale;
    RunnerInputValue::HaveInput = true;
}

}  // namespace gy
