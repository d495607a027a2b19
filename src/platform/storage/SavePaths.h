#pragma once

#include <filesystem>
#include <string_view>

namespace gy {

// Where the save lives when no --save is given: $XDG_DATA_HOME/gearyard/save.db, else
// $HOME/.local/share/gearyard/save.db, else gearyard/save.db under the current folder.
// An empty or relative XDG_DATA_HOME is ignored, as the XDG base-directory rules ask.
std::filesystem::path DefaultSavePath();

// A file that lives beside the save (events.jsonl, remote_config.json).
std::filesystem::path SiblingPath(const std::filesystem::path& save, std::string_view name);

}  // namespace gy
