#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Signal.h"

namespace gy {

// The remote configuration as game code sees it: typed reads of the current engine's remote values and the
// notification that they have arrived. Main thread only; needs a current Engine.
class RemoteConfig {
public:
    static bool Has(std::string_view key);
    // A missing key reads as `fallback`; so does a value that is not an integer within 32 bits (GetInt) or
    // not a finite number (GetFloat). GetString gives numbers in their JSON spelling.
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);

    // Raised on the main thread at the start of the frame after a configuration arrived; never if none does.
    static Signal<>& Loaded();
    // Whether Loaded has already been raised for the current values. Whoever subscribes later (made after
    // that frame) applies them at once: Subscribe below does both.
    static bool Arrived();
    // Subscribes `onLoaded` to Loaded and, if a configuration has already arrived, calls it now.
    [[nodiscard]] static ScopedConnection<> Subscribe(std::function<void()> onLoaded);

    // The local back-end: reads `file` (see RemoteConfigFile) and, if it holds a configuration, makes it the
    // current one and announces it on the next frame. A missing or malformed file changes nothing and
    // announces nothing. Returns whether a configuration was taken.
    static bool LoadLocal(const std::filesystem::path& file);
};

}  // namespace gy
