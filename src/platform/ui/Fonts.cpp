/*
 * Picks the regular and bold font paths and hands out the loaded faces. Default resolves the path
 * on each call, then LoadOnce looks it up in a cache keyed by path, so changing a path later loads
 * another face while those already handed out stay valid.
 */
#include "platform/ui/Fonts.h"

#include <cstdlib>
#include <map>
#include <memory>

#include "platform/core/Log.h"
#include "platform/ui/Font.h"

namespace gy {

namespace {
struct FontSettings {
    std::string regular;
    std::string bold;
    std::map<std::string, std::unique_ptr<Font>> loaded;  // a null entry: tried and missing
};
FontSettings& Settings() {
    static FontSettings settings;
    return settings;
}
std::string FromEnvironment(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    return value && *value ? value : fallback;
}
Font* LoadOnce(const std::string& path) {
    auto& loaded = Settings().loaded;
    auto found = loaded.find(path);
    if (found == loaded.end()) {
        auto font = Font::Load(path);
        if (!font) {
            Log::Error("Font file \"{}\" is missing or unreadable: install fonts-dejavu-core, or point GEARYARD_FONT "
                       "(or Fonts::SetDefaultPath) at a .ttf file; texts stay blank",
                       path);
        }
        // Failures are stored as well, which keeps a missing file from being read and logged again
        // at every call.
        found = loaded.emplace(path, std::move(font)).first;
    }
    return found->second.get();
}
}  // namespace

void Fonts::SetDefaultPath(std::string regular, std::string bold) {
    // Unlike the bold path, an empty regular path is stored and brings back the environment or
    // built-in choice.
    Settings().regular = std::move(regular);
    if (!bold.empty()) Settings().bold = std::move(bold);
}

std::string Fonts::RegularPath() {
    return Settings().regular.empty() ? FromEnvironment("GEARYARD_FONT", kDefaultRegular) : Settings().regular;
}

std::string Fonts::BoldPath() {
    return Settings().bold.empty() ? FromEnvironment("GEARYARD_FONT_BOLD", kDefaultBold) : Settings().bold;
}

Font* Fonts::Default(bool bold) {
    if (bold) {
        if (Font* font = LoadOnce(BoldPath())) return font;
    }
    return LoadOnce(RegularPath());
}

}  // namespace gy
