/*
 * Shows a league's name in capitals as the title, leaving the league data unchanged.
 */
#include "leaderboard/TopSectionLeaderboard.h"

#include <cctype>

#include "leaderboard/LeaguesSO.h"
#include "platform/ui/Text.h"

namespace gy {

void TopSectionLeaderboard::AssignTitle(const LeaguesSO& leaguesSo, int leagueIndex) {
    if (!titleTxt || leagueIndex < 0 || leagueIndex >= static_cast<int>(leaguesSo.leagues.size())) return;
    std::string title = leaguesSo.leagues[static_cast<std::size_t>(leagueIndex)].leagueName;
    // toupper is undefined for negative values, which a plain char can hold, hence the unsigned
    // cast.
    for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    titleTxt->text = title;
}

}  // namespace gy
