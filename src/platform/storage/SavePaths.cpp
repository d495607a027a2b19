/*
 * Builds save paths from the environment without creating or checking anything on disk.
 */
#include "platform/storage/SavePaths.h"

#include <cstdlib>

namespace gy {

namespace fs = std::filesystem;

namespace {
fs::path DataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && fs::path(xdg).is_absolute()) return xdg;
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share";
    return {};
}
}  // namespace

fs::path DefaultSavePath() {
    return DataHome() / "gearyard" / "save.db";
}

fs::path SiblingPath(const fs::path& save, std::string_view name) {
    // For a bare "save.db" the parent path is empty, so the result is just the name.
    return save.parent_path() / name;
}

}  // namespace gy
