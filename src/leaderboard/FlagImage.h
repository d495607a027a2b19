#pragma once

#include <array>
#include <optional>

#include "leaderboard/FlagSprite.h"
#include "platform/scene/Component.h"

namespace gy {

class Image;

// Shows a flag on three stripe images that share its rectangle; no flag leaves it blank.
class FlagImage : public Component {
public:
    std::array<Image*, 3> stripes{};

    void Show(const std::optional<FlagSprite>& flag);
};

}  // namespace gy
