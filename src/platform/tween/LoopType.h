#pragma once

namespace gy {

// How a looping tween begins its next loop: from the start again, back and forth, or continuing from where
// the last loop ended (each loop adds the tween's change once more).
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace gy
