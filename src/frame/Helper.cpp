/*
 * Runs a given action once, from a coroutine, after a wait.
 */
#include "frame/Helper.h"

namespace gy {

Routine Helper::InvokeAction(std::function<void()> action, float delay) {
    co_await Wait{delay};
    action();
}

}  // namespace gy
