#pragma once

namespace gy {

class PlayerUpgradeZone;
class Transform;
struct Vec3;

// The stations' upgrade panels under the HUD's canvas, all hidden, held by one "UpgradeUI" that the UI
// manager reaches; they are laid out for a phone held upright (buttons of 170 reference units, about 10 mm on
// a 6-inch screen) and draw above the HUD.
void BuildUpgradePrompts(Transform* canvas);

// The house-ad network's full-screen panel and the ads manager; the panel draws above everything else.
void BuildAds();

// The player's upgrade station: a pad with its stand-and-wait trigger, a spanner sign and two robot arms,
// centred at `origin` on the floor.
PlayerUpgradeZone* BuildPlayerUpgradeZone(Vec3 origin);

}  // namespace gy
