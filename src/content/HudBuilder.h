#pragma once

namespace gy {

class Templates;

// The templates the HUD takes copies of: "MoneyIcon" (the pooled flying coin), "TapRing" and "LevelUI".
void RegisterHudTemplates(Templates& templates);
// The level scene's screen: money counter, level caption, store button, tap-to-start, the end panels,
// the drag-to-move panel, the joystick, tap rings, the screen fade, the leaderboard prompt, and placeholder panels.
void BuildHud();

}  // namespace gy
