#pragma once

#include <string>
#include <vector>

namespace gy {

struct SavedStage {
    std::string key;  // the saved key: a stage prefix and the thing's id, or a player key
    int stage = 0;
    bool operator==(const SavedStage&) const = default;
};

// Every upgrade stage in the save, in key order: lines, parkings, showrooms and both kinds of worker
// factory by id, and the player's two stages. Keys of other kinds and non-integer values are left out.
std::vector<SavedStage> SavedStages();

}  // namespace gy
