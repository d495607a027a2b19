#pragma once

namespace gy {

// How many speed or count upgrades a worker factory has had; saved as its integer.
enum class FactoryStage { Stage0 = 0, Stage1 = 1, Stage2 = 2, Stage3 = 3 };

}  // namespace gy
