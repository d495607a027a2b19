#pragma once

#include "platform/scene/Component.h"

namespace gy {

// Marks a trigger volume in which workers are hidden (where they load, out of the player's sight).
class NPCDisappearVFXArea : public Component {};

}  // namespace gy
