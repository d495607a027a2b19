#pragma once

#include <string>
#include <vector>

namespace gy {

// A fingerprint of the game as it stands, for telling whether two runs played the same game: every saved
// key, the money, every item (on a carrier's stack, a belt, a parking spot or a zone's grid) with where it
// is, the money piles on the floor and where every worker stands. Positions are rounded to a tenth of a
// unit. Two runs of one build with one seed give the same hash.
std::string StateHash();

// What the hash is made of, one line per thing, sorted: the lines of two runs show where they part.
std::vector<std::string> StateLines();

}  // namespace gy
