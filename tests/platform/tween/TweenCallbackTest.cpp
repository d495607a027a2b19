#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "platform/tween/TweenCallback.h"

namespace gy {
namespace {

// A callback owns its captures whether they fit inside it or not: moving hands them over, and the last
// holder releases them exactly once.
template <std::size_t Padding>
void ExpectOwnsItsCaptures() {
    auto calls = std::make_shared<int>(0);
    {
        std::array<char, Padding> padding{};
        TweenCallback first([calls, padding] { *calls += 1 + padding[0]; });
        first();
        TweenCallback second(std::move(first));
        EXPECT_FALSE(first);
        second();
        TweenCallback third;
        third = std::move(second);
        third();
        EXPECT_EQ(*calls, 3);
        EXPECT_EQ(calls.use_count(), 2) << "one capture, held by the last callback";
    }
    EXPECT_EQ(calls.use_count(), 1) << "released with the last callback";
}

TEST(TweenCallback, OwnsItsCapturesInsideOrOnTheHeap) {
    ExpectOwnsItsCaptures<8>();    // fits inside
    ExpectOwnsItsCaptures<200>();  // too big: kept on the heap
}

TEST(TweenCallback, AnEmptyFunctionOrNullPointerGivesAnEmptyCallback) {
    EXPECT_FALSE(TweenCallback(std::function<void()>()));
    EXPECT_FALSE(TweenCallback(static_cast<void (*)()>(nullptr)));
    EXPECT_FALSE(TweenCallback(nullptr));
    EXPECT_TRUE(TweenCallback(std::function<void()>([] {})));
}

}  // namespace
}  // namespace gy
