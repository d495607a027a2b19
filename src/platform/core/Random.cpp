/*
 * Draws integers, floats and points in a circle or sphere from one shared 64-bit generator state.
 * Every draw moves that state on, so the results after InitState depend on which calls are made
 * and in what order. Adding or dropping a single draw shifts all that follow.
 */
#include "platform/core/Random.h"

#include <cmath>

namespace gy {

namespace {
// PCG32 (XSH-RR): small state, good quality, identical sequences everywhere.
struct Pcg32 {
    std::uint64_t state = 0x853c49e6748fea9bULL;
    std::uint64_t inc = 0xda3e39cb94b95bdbULL;

    std::uint32_t Next() {
        std::uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<std::uint32_t>(old >> 59u);
        // The mask turns a left shift by 32, which is undefined, into a shift by 0 when rot is 0.
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
    void Seed(std::uint64_t seed) {
        state = 0;
        // The increment has to be odd for the state to pass through all 2^64 values.
        inc = (seed << 1u) | 1u;
        Next();
        state += seed ^ 0x9E3779B97F4A7C15ULL;
        Next();
    }
};
Pcg32 generator;
}  // namespace

void Random::InitState(std::uint64_t seed) { generator.Seed(seed); }

std::uint32_t Random::NextUInt() { return generator.Next(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Lemire's multiply-and-reject keeps every value equally likely.
    std::uint64_t m = static_cast<std::uint64_t>(generator.Next()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span, the count of low words to reject: 4 for a span of 6. It is always
        // below span, so the outer test usually avoids the division.
        std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(generator.Next()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(m >> 32u));
}

float Random::value() {
    // 24 random bits over 2^24 − 1 so that both 0 and 1 can come out.
    return static_cast<float>(generator.Next() >> 8u) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Vec2 Random::insideUnitCircle() {
    float angle = value() * 2.0f * Mathf::PI;
    // Area grows with the square of the radius, so the root spreads points evenly: 0.25 becomes
    // radius 0.5, which encloses a quarter of the disc.
    float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vec3 Random::onUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even z gives an even spread.
    float z = Range(-1.0f, 1.0f);
    float angle = value() * 2.0f * Mathf::PI;
    float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vec3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

}  // namespace gy
