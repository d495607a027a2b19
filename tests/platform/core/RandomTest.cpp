/*
 * Checks the seeded random source: the integer range leaves out its upper bound, the float range
 * may reach it, and the same seed replays the same sequence. The generator's state is shared, so
 * each test seeds it first.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"

namespace gy {
namespace {

TEST(Random, IntegerRangeExcludesUpperBoundFloatRangeIncludesBoth) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    // With 2000 draws over four values, 0 to 3, each must have turned up.
    EXPECT_EQ(seen.size(), 4u);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
}

TEST(Random, SameSeedSameSequence) {
    Random::InitState(123);
    int a[8];
    for (int& v : a) v = Random::Range(0, 1000000);
    Random::InitState(123);
    for (int v : a) EXPECT_EQ(Random::Range(0, 1000000), v);
}

}  // namespace
}  // namespace gy
