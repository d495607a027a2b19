#pragma once

namespace gy {

// The loading scene between levels: a folding square over a row of hopping dots.
void BuildLoadingScreen();

}  // namespace gy
