#include "content/LeaderboardAssets.h"

#include <string>
#include <vector>

#include "frame/RandomExtensions.h"

namespace gy::leaderboard_assets {

namespace {

constexpr int kOpponents = 120;

FlagSprite Stripes(unsigned a, unsigned b, unsigned c, bool vertical) {
    return {{Color::Hex(a), Color::Hex(b), Color::Hex(c)}, vertical};
}

// The opponents' names come from the name generator's lists, walked with fixed strides rather than drawn,
// so the board reads the same in every session and building it takes nothing from the game's random
// sequence.
std::string OpponentName(int i) {
    const auto female = RandomExtensions::FemaleNames();
    const auto male = RandomExtensions::MaleNames();
    constexpr std::string_view kInitials = "ABCDEFGHIJKLMNOPRSTVW";
    std::string name(i % 2 == 0 ? female[static_cast<std::size_t>(i * 37 + 5) % female.size()]
                                : male[static_cast<std::size_t>(i * 29 + 11) % male.size()]);
    // Every third one goes by a first name alone.
    if (i % 3 == 2) return name;
    name += ' ';
    name += kInitials[static_cast<std::size_t>(i * 7 + i / 5) % kInitials.size()];
    name += '.';
    return name;
}

}  // namespace

FlagSO Flags() {
    FlagSO flags;
    // Made-up flags: bold stripes in pairings of the game's palette.
    flags.flags = {
        {3, Stripes(0xFF8A3D, 0xFFFFFF, 0x3CC46E, true)},  {3, Stripes(0x2F6FE4, 0xFFC83D, 0x2F6FE4, false)},
        {2, Stripes(0xE5484D, 0x1F2433, 0xE5484D, false)}, {2, Stripes(0x8E5BE8, 0xFFFFFF, 0xFF8A3D, true)},
        {2, Stripes(0x1BB3A6, 0xFFF3D6, 0xE5484D, false)}, {2, Stripes(0xFFC83D, 0x1F2433, 0xFFC83D, true)},
        {1, Stripes(0x3CC46E, 0x2F6FE4, 0xFFFFFF, false)}, {1, Stripes(0xFF6FB1, 0xFFFFFF, 0x8E5BE8, true)},
        {1, Stripes(0x1F2433, 0x1BB3A6, 0xFFFFFF, false)}, {1, Stripes(0xE5484D, 0xFFC83D, 0x3CC46E, true)},
        {1, Stripes(0x2F6FE4, 0xFFFFFF, 0xE5484D, true)},  {1, Stripes(0x9AA3B5, 0xFF8A3D, 0x9AA3B5, false)},
    };
    return flags;
}

LeaderboardSO Opponents() {
    const FlagSO flags = Flags();
    LeaderboardSO board;
    board.jumpNumber = 10;
    board.numberOfPlayers = 100;
    // Each flag as often as its weight says, handed out with a stride that mixes them.
    std::vector<FlagSprite> bag;
    for (const Flag& flag : flags.flags) {
        bag.insert(bag.end(), static_cast<std::size_t>(flag.priorityPower), flag.flagSprite);
    }
    board.players.reserve(kOpponents);
    for (int i = 0; i < kOpponents; ++i) {
        leaderboard::Player opponent;
        opponent.name = OpponentName(i);
        opponent.flag = bag[static_cast<std::size_t>(i * 7) % bag.size()];
        opponent.placement = i + 1;
        board.players.push_back(std::move(opponent));
    }
    return board;
}

LeaguesSO Leagues() {
    LeaguesSO leagues;
    leagues.leagues = {
        {"Bronze League", 40, 8},
        {"Silver League", 60, 10},
        {"Gold League", 80, 12},
        {"Diamond League", 100, 15},
    };
    return leagues;
}

FlagSprite PlayerFlag() { return Stripes(0xFF8A3D, 0xFFC83D, 0xFF8A3D, false); }

}  // namespace gy::leaderboard_assets
