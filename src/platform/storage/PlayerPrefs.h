#pragma once

#include <string>
#include <string_view>

#include "platform/storage/SettingsStore.h"

namespace gy {

// The settings store as game code sees it: static calls on whichever store the app installed.
// With none installed, a private in-memory store is made on first use, so pure tests need no setup.
// Main thread only.
class PlayerPrefs {
public:
    // Installs the store to use (the caller keeps ownership and keeps it alive while installed), or
    // nullptr to detach. Either way the private in-memory store is dropped, so detaching starts a clean one.
    static void Use(SettingsStore* store);
    // The store in use, making the in-memory one if nothing is installed.
    static SettingsStore& Current();

    static int GetInt(std::string_view key, int def = 0) { return Current().GetInt(key, def); }
    // A saved int that only makes sense within [least, most] (a stage, a level, money): a value outside,
    // from a damaged or edited save, reads as the nearest end of the range, with a warning naming the key.
    // Nothing is written back.
    static int GetIntWithin(std::string_view key, int def, int least, int most);
    static float GetFloat(std::string_view key, float def = 0.0f) { return Current().GetFloat(key, def); }
    static std::string GetString(std::string_view key, std::string_view def = "") {
        return Current().GetString(key, def);
    }
    static void SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Current().HasKey(key); }
    static void DeleteKey(std::string_view key) { Current().DeleteKey(key); }
    static void DeleteAll() { Current().DeleteAll(); }
};

}  // namespace gy
