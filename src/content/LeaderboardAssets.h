#pragma once

#include "leaderboard/FlagSO.h"
#include "leaderboard/LeaderboardSO.h"
#include "leaderboard/LeaguesSO.h"

namespace gy {

// The game's leaderboard data: the flags opponents wave, the opponents (more than the largest league
// holds, each with the rank number it shows) and the leagues from the lowest up.
namespace leaderboard_assets {

inline constexpr bool kLeaguesActive = true;

FlagSO Flags();
LeaderboardSO Opponents();
LeaguesSO Leagues();
// The flag on the player's own row.
FlagSprite PlayerFlag();

}  // namespace leaderboard_assets
}  // namespace gy
