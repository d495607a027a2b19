#pragma once

#include "platform/core/Vec3.h"

namespace gy {

class Joystick;
class Player;

// The player's vehicle at `start`, driven by `joystick`: body, wheels, the swaying stack's anchor, the count
// label, the wall-sliding movement, the pickers of money piles and parked cars, and the purse.
Player* BuildPlayer(Joystick* joystick, Vec3 start);
// The virtual camera that follows the player from behind and above.
void BuildFollowCamera(Player& player);

}  // namespace gy
