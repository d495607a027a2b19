#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>

#include "platform/core/Log.h"
#include "platform/routine/Routine.h"

namespace gy {

class Helper {
public:
    // Start it on one of the caller's components: calls `action` after `delay` seconds of game time.
    static Routine InvokeAction(std::function<void()> action, float delay);

    // Writes the values to the debug log, joined by single blanks.
    template <typename... Values>
    static void Log(const Values&... values) {
        std::string line;
        bool first = true;
        ((line += first ? "" : " ", line += fmt::format("{}", values), first = false), ...);
        gy::Log::Debug(line);
    }
};

}  // namespace gy
