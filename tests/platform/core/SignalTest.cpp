/*
 * Checks that a signal's listeners can change while it is being raised, and that a scoped
 * connection unsubscribes when it is destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Signal.h"

namespace gy {
namespace {

TEST(Signal, SubscribersMayLeaveOrJoinWhileRaised) {
    Signal<int> signal;
    std::vector<int> calls;
    // Declared before Add because the listener captures it by reference; its real value is known
    // only once Add returns.
    SignalConnection self = 0;
    self = signal.Add([&](int v) {
        calls.push_back(v);
        signal.Remove(self);  // one-shot listener
    });
    signal.Add([&](int v) {
        calls.push_back(v * 10);
        signal.Add([&](int w) { calls.push_back(w * 100); });  // first runs next time
    });
    signal.Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 10}));
    calls.clear();
    signal.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{20, 200}));
    // The one-shot listener has gone; the second remains and added one more in each of the two
    // raises, 1 + 2 = 3.
    EXPECT_EQ(signal.SubscriberCount(), 3);
}

TEST(Signal, ScopedConnectionEndsWithItsOwner) {
    Signal<> signal;
    int count = 0;
    {
        ScopedConnection<> connection(signal, [&] { ++count; });
        signal.Raise();
        EXPECT_TRUE(signal.HasSubscribers());
    }
    signal.Raise();
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(signal.HasSubscribers());
}

}  // namespace
}  // namespace gy
