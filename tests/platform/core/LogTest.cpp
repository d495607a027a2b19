/*
 * Checks that log lines written while a LogCapture is in place are kept in order with their
 * placeholders filled in and their level, and can be counted by substring.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace gy {
namespace {

TEST(Log, CaptureRecordsFormattedLinesWithLevels) {
    LogCapture capture;
    Log::Debug("-----> CurrentLevel Set : {}", 3);
    Log::Warning("pool {} missing !", "Money");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, "-----> CurrentLevel Set : 3");
    EXPECT_EQ(capture.Lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(capture.Count("missing !"), 1);
}

}  // namespace
}  // namespace gy
