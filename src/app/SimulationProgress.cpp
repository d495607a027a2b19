/*
 * Turns game time and a steady clock into speed and an estimate of the real time left. The
 * constructor fixes the output style once, from whether the stream is a terminal. Update then
 * either redraws a bar at limited intervals or prints a line when a further whole game hour is
 * reached, and Finish closes with the totals.
 */
#include "app/SimulationProgress.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace gy {

namespace {

constexpr int kBarWidth = 30;
constexpr auto kRedrawEvery = std::chrono::milliseconds(200);

std::string Duration(double seconds) {
    // Rounds before choosing units, so 3599.6 becomes 3600 and prints as 1h00m.
    const long whole = std::lround(std::max(0.0, seconds));
    if (whole >= 3600) return fmt::format("{}h{:02}m", whole / 3600, whole % 3600 / 60);
    if (whole >= 60) return fmt::format("{}m{:02}s", whole / 60, whole % 60);
    return fmt::format("{}s", whole);
}

std::string Bar(double gameSeconds, double totalGameSeconds, double realSeconds) {
    // A zero total counts as done. The clamp keeps filled between 0 and kBarWidth, since a
    // negative repeat count would break the strings below.
    const double done = totalGameSeconds > 0.0 ? std::clamp(gameSeconds / totalGameSeconds, 0.0, 1.0) : 1.0;
    const int filled = static_cast<int>(done * kBarWidth);
    const double speed = realSeconds > 0.0 ? gameSeconds / realSeconds : 0.0;
    const double left = speed > 0.0 ? (totalGameSeconds - gameSeconds) / speed : 0.0;
    return fmt::format("[{}{}] {:.2f}/{:.2f} h  {:.0f}x real time  {} left", std::string(filled, '#'),
                       std::string(kBarWidth - filled, '.'), gameSeconds / 3600.0, totalGameSeconds / 3600.0, speed,
                       Duration(left));
}

}  // namespace

SimulationProgress::SimulationProgress(double totalGameSeconds, std::FILE* out)
    : total_(totalGameSeconds),
      out_(out),
      terminal_(isatty(fileno(out)) == 1),
      started_(std::chrono::steady_clock::now()),
      lastDrawn_(started_) {}

double SimulationProgress::RealSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

void SimulationProgress::Update(double gameSeconds) {
    if (terminal_) {
        const auto now = std::chrono::steady_clock::now();
        // lastDrawn_ starts at the construction time, so the first bar also waits out the
        // interval.
        if (now - lastDrawn_ < kRedrawEvery) return;
        lastDrawn_ = now;
        std::fprintf(out_, "\r%s\033[K", Bar(gameSeconds, total_, RealSeconds()).c_str());  // a shorter line leaves no tail
        std::fflush(out_);
        return;
    }
    const int hours = static_cast<int>(gameSeconds / 3600.0);
    // Starting from 0 means no line before hour 1; a jump over several hours prints just one. Past
    // this check gameSeconds is at least 3600, so dividing by it below is fine.
    if (hours <= hoursReported_) return;
    hoursReported_ = hours;
    const double real = RealSeconds();
    std::fprintf(out_, "simulate: %d of %.2f game hours done, %.0fx real time, %s left\n", hours, total_ / 3600.0,
                 real > 0.0 ? gameSeconds / real : 0.0,
                 Duration(real > 0.0 ? (total_ - gameSeconds) * real / gameSeconds : 0.0).c_str());
}

void SimulationProgress::Finish(double gameSeconds) {
    const double real = RealSeconds();
    const double speed = real > 0.0 ? gameSeconds / real : 0.0;
    if (terminal_) std::fprintf(out_, "\r%s\033[K\n", Bar(gameSeconds, total_, real).c_str());
    std::fprintf(out_, "simulate: %.2f game hours in %.1f s, %.0fx real time\n", gameSeconds / 3600.0, real, speed);
}

}  // namespace gy
