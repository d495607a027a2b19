#pragma once

#include <string>

namespace gy {

class Font;

// Where the UI's font comes from: Fonts::SetDefaultPath, else the environment (GEARYARD_FONT and
// GEARYARD_FONT_BOLD), else DejaVu Sans from fonts-dejavu-core. Fonts load on first use and stay for the
// process, like the atlas they bake into.
class Fonts {
public:
    static constexpr const char* kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kDefaultBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // An empty bold path keeps the bold face's own setting.
    static void SetDefaultPath(std::string regular, std::string bold = {});
    static std::string RegularPath();
    static std::string BoldPath();
    // The face, or nullptr after one error line naming the missing file. A missing bold face falls back
    // to the regular one.
    static Font* Default(bool bold = false);
};

}  // namespace gy
