#pragma once

#include <chrono>
#include <cstdio>

namespace gy {

// Tells whoever waits for a simulation how far it is: on a terminal a bar redrawn in place (game hours done,
// speed as a multiple of real time, real time left); elsewhere (a log, a pipe) one plain line per game hour.
class SimulationProgress {
public:
    SimulationProgress(double totalGameSeconds, std::FILE* out);

    // Called often; draws only when there is something new to show.
    void Update(double gameSeconds);
    // The last figures, and the terminal's line back for whatever is printed next.
    void Finish(double gameSeconds);

private:
    double RealSeconds() const;

    double total_;
    std::FILE* out_;
    bool terminal_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point lastDrawn_;
    int hoursReported_ = 0;
};

}  // namespace gy
