#pragma once

namespace gy {

// The level-select screen: a scrolling list of every level with its status.
void BuildLevelSelectScene();

}  // namespace gy
