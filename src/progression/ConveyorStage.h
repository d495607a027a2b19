#pragma once

namespace gy {

// How many upgrades of one kind a line, parking area or showroom has had; saved as its integer.
enum class ConveyorStage { Stage0 = 0, Stage1 = 1, Stage2 = 2, Stage3 = 3 };

}  // namespace gy
