/*
 * Collects the upgrade stages in the save by testing every stored key against the known prefixes
 * and the player's two whole keys.
 */
#include "progression/SavedStages.h"

#include <array>
#include <string_view>
#include <variant>

#include "platform/storage/PlayerPrefs.h"

namespace gy {

namespace {
// The saved-stage keys of the upgrade utilities: a prefix followed by an id, or a whole key.
constexpr std::array<std::string_view, 8> kPerIdPrefixes{
    "conveyor_speed",     "conveyor_income",    "npcslave_speed",   "npcslave_count",
    "salenpcslave_speed", "salenpcslave_count", "parking_capacity", "sale_speed"};
constexpr std::array<std::string_view, 2> kPlayerKeys{"player_speed", "player_capacity"};

bool IsStageKey(std::string_view key) {
    for (std::string_view whole : kPlayerKeys) {
        if (key == whole) return true;
    }
    for (std::string_view prefix : kPerIdPrefixes) {
        // Some id must follow the prefix: "sale_speed" alone is no stage key, "sale_speed7" is.
        if (key.size() > prefix.size() && key.starts_with(prefix)) return true;
    }
    return false;
}
}  // namespace

std::vector<SavedStage> SavedStages() {
    std::vector<SavedStage> stages;
    for (const PrefEntry& entry : PlayerPrefs::Current().AllEntries()) {
        // Null for a value that is not an int. The number is passed on as saved, without the
        // clamping the getters apply.
        const int* stage = std::get_if<int>(&entry.value);
        if (stage && IsStageKey(entry.key)) stages.push_back({entry.key, *stage});
    }
    return stages;
}

}  // namespace gy
