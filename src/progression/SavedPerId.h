#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/storage/PlayerPrefs.h"

namespace gy {

// A value saved for each upgradable thing under a fixed prefix followed directly by the thing's id
// ("conveyor_speed" + "line1"). Absent keys read as 0. Stages (enumerations or ints) are saved as ints,
// fractions as floats. Nothing is range checked: callers never write past the last stage.
template <typename T>
class SavedPerId {
public:
    explicit constexpr SavedPerId(std::string_view prefix) : prefix_(prefix) {}

    T Get(std::string_view id) const {
        if constexpr (std::is_floating_point_v<T>) {
            return PlayerPrefs::GetFloat(Key(id), 0.0f);
        } else {
            return static_cast<T>(PlayerPrefs::GetInt(Key(id), 0));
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
    std::string Key(std::string_view id) const { return std::string(prefix_).append(id); }

    std::string_view prefix_;
};

}  // namespace gy
