/*
 * Drives RemoteConfig with JSON text written to a temporary file, then checks what the typed
 * getters return and when the Loaded signal fires. The fixture counts announcements and notes the
 * thread they arrive on. A successful LoadLocal makes values readable at once, but the
 * announcement waits until Frames runs the engine. A failed load must leave both the values and
 * the announcement count as they were.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/services/RemoteConfig.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace gy {
namespace {

class RemoteConfigTest : public test::EngineTest {
protected:
    // Subscribes before the test body runs, so an announcement made during the loading call itself
    // would be counted too.
    RemoteConfigTest() {
        RemoteConfig::Loaded().Add([this] {
            ++announcements;
            announcedOn = std::this_thread::get_id();
        });
    }

    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file before LoadLocal opens it. Each call replaces the earlier text.
    std::filesystem::path Write(const std::string& text) {
        std::ofstream(file) << text;
        return file;
    }

    test::TempDir dir;
    std::filesystem::path file = dir / "remote_config.json";
    int announcements = 0;
    std::thread::id announcedOn;
};

TEST_F(RemoteConfigTest, LocalFileIsReadAndAnnouncedOnceOnTheMainThreadAtTheNextFrame) {
    ASSERT_TRUE(RemoteConfig::LoadLocal(Write(R"({"RateUsTimerDuration": 90, "FirstInterTimerDuration": "45",
        "Area1ConveyorBeltSpeedUpgrade": "100,200", "PlayerSpeed": 2.5})")));

    EXPECT_EQ(announcements, 0) << "never from inside the loading call";
    EXPECT_TRUE(RemoteConfig::Has("RateUsTimerDuration"));
    EXPECT_EQ(RemoteConfig::GetInt("RateUsTimerDuration", 120), 90);
    // Conversion works both ways: the quoted "45" reads as the int 45, and the bare number 90
    // reads as the text "90" below.
    EXPECT_EQ(RemoteConfig::GetInt("FirstInterTimerDuration", 60), 45);
    EXPECT_EQ(RemoteConfig::GetString("Area1ConveyorBeltSpeedUpgrade"), "100,200");
    EXPECT_EQ(RemoteConfig::GetString("RateUsTimerDuration"), "90");
    EXPECT_FLOAT_EQ(RemoteConfig::GetFloat("PlayerSpeed"), 2.5f);
    EXPECT_FALSE(RemoteConfig::Has("RegularInterTimerDuration"));
    EXPECT_EQ(RemoteConfig::GetInt("RegularInterTimerDuration", 120), 120);

    Frames(1);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(announcedOn, std::this_thread::get_id());
    Frames(3);
    EXPECT_EQ(announcements, 1);
}

TEST_F(RemoteConfigTest, TypedReadsOfUnsuitableTextGiveTheFallback) {
    ASSERT_TRUE(RemoteConfig::LoadLocal(Write(R"({"suffix": "12abc", "fraction": 1.5, "huge": 2147483648,
        "word": "many", "notANumber": "nan", "negative": "-7", "exponent": "2e3"})")));
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
    };
    // A number must use up the whole text, so "12abc" gives the fallback. 2147483648 is one past
    // the largest int and falls back there, yet a float holds it. "2e3" is 2000 as a float but is
    // not accepted as an int.
    for (const Case& c :
         {Case{"suffix", -1, -1.0f}, Case{"fraction", -1, 1.5f}, Case{"huge", -1, 2147483648.0f},
          Case{"word", -1, -1.0f}, Case{"notANumber", -1, -1.0f}, Case{"negative", -7, -7.0f},
          Case{"exponent", -1, 2000.0f}}) {
        EXPECT_EQ(RemoteConfig::GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_FLOAT_EQ(RemoteConfig::GetFloat(c.key, -1.0f), c.asFloat) << c.key;
    }
}

TEST_F(RemoteConfigTest, NoFileMeansNoValuesAndNoAnnouncement) {
    EXPECT_FALSE(RemoteConfig::LoadLocal(dir / "remote_config.json"));
    Frames(3);
    EXPECT_EQ(announcements, 0);
    EXPECT_FALSE(RemoteConfig::Has("RateUsTimerDuration"));
}

TEST_F(RemoteConfigTest, MalformedFileIsReportedByNameAndChangesNothing) {
    ASSERT_TRUE(RemoteConfig::LoadLocal(Write(R"({"RateUsTimerDuration": 90})")));
    Frames(1);
    ASSERT_EQ(announcements, 1);

    for (const char* text :
         {R"({"RateUsTimerDuration": 30,)", R"([1, 2])", R"({"RateUsTimerDuration": true})",
          R"({"Area1UnlockPrice": {"value": 5}})", ""}) {
        // A new capture for each text keeps the count of exactly one error line per failed load.
        LogCapture log;
        EXPECT_FALSE(RemoteConfig::LoadLocal(Write(text))) << text;
        ASSERT_EQ(log.Lines().size(), 1u) << text;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains(file.string())) << text;
    }
    Frames(2);
    EXPECT_EQ(announcements, 1);
    // The first bad text carried 30 before it broke off, so reading 90 shows that no part of it
    // was applied.
    EXPECT_EQ(RemoteConfig::GetInt("RateUsTimerDuration", 120), 90);
}

}  // namespace
}  // namespace gy
