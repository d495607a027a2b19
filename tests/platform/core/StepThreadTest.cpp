#include <gtest/gtest.h>

#include <vector>

#include "platform/core/StepThread.h"

namespace gy::test {
namespace {

// Each step is done exactly once, whether the thread or Finish takes it up, and sees what was written before
// Begin, while Finish returns only after the step's own writes: a lost, doubled or half-seen step would show
// as a wrong running total.
TEST(StepThreadTest, EachStepIsDoneOnceBetweenBeginAndFinish) {
    std::vector<long> given, seen;
    long input = 0, total = 0;
    StepThread thread([&] {
        total += input;
        seen.push_back(input);
    });
    for (long i = 1; i <= 20000; ++i) {
        input = i;
        given.push_back(i);
        thread.Begin();
        EXPECT_TRUE(thread.underWay());
        // Now and then the frame's own work is long enough for the thread to take the step, now and then not.
        for (volatile int spin = 0; spin < static_cast<int>(i % 7) * 200; ++spin) {
        }
        thread.Finish();
        EXPECT_FALSE(thread.underWay());
        ASSERT_EQ(total, i * (i + 1) / 2);
    }
    EXPECT_EQ(seen, given);
    thread.Finish();  // nothing under way: returns at once
}

TEST(StepThreadTest, ALeftOverStepIsDoneBeforeTheThreadGoes) {
    int done = 0;
    {
        StepThread thread([&] { ++done; });
        thread.Begin();
    }
    EXPECT_EQ(done, 1);
    StepThread neverBegun([&] { ++done; });
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace gy::test
