#pragma once

#include "platform/scene/Component.h"

namespace gy {

class LeaguesSO;
class Text;

// The title over the board.
class TopSectionLeaderboard : public Component {
public:
    Text* titleTxt = nullptr;

    // The league's name in capitals; an index outside the leagues leaves the title as designed.
    void AssignTitle(const LeaguesSO& leaguesSo, int leagueIndex);
};

}  // namespace gy
