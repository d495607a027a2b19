/*
 * Completes initialisation within Init itself, setting the flag before the callback can ask for
 * it.
 */
#include "platform/services/LocalSocial.h"

#include "platform/core/Log.h"

namespace gy {

void LocalSocial::Init(std::function<void()> onInitialized) {
    initialized_ = true;
    Log::Debug("Social SDK ready (local)");
    if (onInitialized) onInitialized();
}

}  // namespace gy
