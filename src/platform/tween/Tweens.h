#pragma once

#include <string_view>

namespace gy {

class Object;

// Global look-ups over the current engine's top-level tweens and sequences (tweens nested in a sequence
// are reached through it). A target matches the tweens aimed at it and, for a game object, those aimed at
// any of its components (its transform among them). Each returns how many tweens it touched.
int KillTweens(int id, bool complete = false);
int KillTweens(std::string_view id, bool complete = false);
int KillTweens(const Object* target, bool complete = false);
int CompleteTweens(int id);
int CompleteTweens(std::string_view id);
int CompleteTweens(const Object* target);
// Whether a live tween that has not completed matches.
bool IsTweening(int id);
bool IsTweening(std::string_view id);
bool IsTweening(const Object* target);
// Live tweens and sequences, nested ones included.
int ActiveTweenCount();

}  // namespace gy
