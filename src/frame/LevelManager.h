#pragma once

#include <optional>

#include "platform/core/Signal.h"

namespace gy {

// Marks levels as started, completed or failed. Completion moves CurrentLevel on (and ReachedLevel when the
// completed level was the furthest one).
class LevelManager {
public:
    static void StartLevel();
    static void InitLevelComplete(std::optional<int> score = std::nullopt);
    static void InitLevelFail(std::optional<int> score = std::nullopt);

    static inline Signal<> LevelStart;
    static inline Signal<> LevelComplete;
    static inline Signal<> LevelFail;
    static inline bool IsLevelPlaying = false;

    // The analytics reports (level, score), sent before the matching notification above. They are
    // notifications because the analytics manager lives in a layer above this one; it subscribes to them.
    static inline Signal<int> OnLevelStartReport;
    static inline Signal<int, std::optional<int>> OnLevelCompleteReport;
    static inline Signal<int, std::optional<int>> OnLevelFailReport;
};

}  // namespace gy
