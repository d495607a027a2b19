#pragma once

#include <optional>
#include <string_view>

namespace gy {

// Where a store item or tab stands; saved as its integer. A tab only ever takes the first three.
enum class ContentStatus : int {
    Locked = -1,
    Unlocked = 0,
    Selected = 1,
    NotAvailable = 2,
};

// The status saved under `key`, or nothing when the key is absent. A saved number that is no status the
// owner can take (`mostValid` is the largest it accepts) is damaged: it reads as absent, with a warning.
std::optional<ContentStatus> LoadSavedStatus(std::string_view key, ContentStatus mostValid);
void SaveStatusUnder(std::string_view key, ContentStatus status);

}  // namespace gy
