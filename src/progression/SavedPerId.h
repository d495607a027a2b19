#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/storage/PlayerPrefs.h"

namespace gy {

// A value saved for each upgradable thing under a fixed prefix followed directly by the thing's id
// ("conveyor_speed" + "line1"). Absent keys read as 0. Stages (enumerations Stage0 … Stage3) are saved as
// ints, fractions as floats. Writes are not checked (callers never write past the last stage), but a save
// is outside input: a stage read from it is clamped to Stage0 … Stage3, so every table it indexes is safe.
template <typename T>
class SavedPerId {
public:
    explicit constexpr SavedPerId(std::string_view prefix) : prefix_(prefix) {}

    T Get(std::string_view id) const {
        if constexpr (std::is_floating_point_v<T>) {
            return PlayerPrefs::GetFloat(Key(id), 0.0f);
        } else {
            return static_cast<T>(PlayerPrefs::GetIntWithin(Key(id), 0, 0, static_cast<int>(T::Stage3)));
        }
    }

    void Set(std::string_view id, T value) const {
        if constexpr (std::is_floating_point_v<T>) {
            PlayerPrefs::SetFloat(Key(id), value);
        } else {
            PlayerPrefs::SetInt(Key(id), static_cast<int>(value));
        }
    }

private:
    // Built in one reused buffer: stages and progress are read and saved in the middle of play, and most keys
    // are longer than a short string keeps inline. The store copies what it keeps, and the game reads and
    // saves on its main thread only.
    std::string_view Key(std::string_view id) const {
        static std::string buffer;
        buffer.assign(prefix_).append(id);
        return buffer;
    }

    std::string_view prefix_;
};

}  // namespace gy
