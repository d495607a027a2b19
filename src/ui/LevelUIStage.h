/*
 * The three states of a level, numbered from 0 to 2.
 */
#pragma once

namespace gy {

enum class LevelUIStage { Success = 0, CurrentLevel = 1, Locked = 2 };

}  // namespace gy
