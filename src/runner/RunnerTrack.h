#pragma once

namespace gy {

class Collider;

// What the car stack reads of the track it runs on.
namespace RunnerTrack {

// The number of the level being played (the last one entered); 0 before any.
int LastPlayedLevelNumber();
// World X of the play area's pivot, the centre line of the played track; 0 without one.
float PlayAreaPivotX();
// If `other`'s body carries an obstacle, lets it play its effect for a car hit and returns true.
bool HitObstacle(Collider& other);

}  // namespace RunnerTrack
}  // namespace gy
