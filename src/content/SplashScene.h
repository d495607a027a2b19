#pragma once

namespace gy {

// The splash of the first scene: icon with its sweeping ring, product name, cycling "LOADING" caption.
void BuildSplash();

}  // namespace gy
