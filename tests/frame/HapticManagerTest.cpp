/*
 * Checks the limit on haptic pulses and the player's setting that silences them. A pulse is
 * recognised by its "Haptic " line in the captured log, and Advance moves the game time against
 * which the lock runs.
 */
#include <gtest/gtest.h>

#include "frame/GameEconomy.h"
#include "frame/HapticManager.h"
#include "frame/PlayerSettings.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Haptics.h"
#include "platform/services/SdlHaptics.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

class HapticManagerTest : public test::EngineTest {
protected:
    void SetUp() override {
        GameObject::Create("Haptics")->AddComponent<HapticManager>();
        // The tests count log lines in place of real pulses, so they are skipped when a device is
        // attached.
        if (static_cast<SdlHaptics&>(Haptics::Current()).hasDevice()) GTEST_SKIP() << "a real haptic device is attached";
    }
    // Both services are set globally, so they are reset here for the tests that follow.
    ~HapticManagerTest() override {
        Haptics::Use(nullptr);
        PlayerPrefs::Use(nullptr);
    }
};

TEST_F(HapticManagerTest, PulsesAreLimitedToOnePerQuarterSecondAndDroppedInBetween) {
    struct Case {
        float gap;
        int pulses;
    };
    // A gap of 0.1 s lies inside the quarter-second lock, so one pulse is logged; 0.3 s lies past
    // it, so both are.
    for (const Case c : {Case{0.1f, 1}, Case{0.3f, 2}}) {
        Advance(1.0f);  // clear any lock of the previous case
        LogCapture log;
        HapticManager::Haptic(HapticType::SoftImpact);
        Advance(c.gap);
        HapticManager::Haptic(HapticType::HeavyImpact);
        EXPECT_EQ(log.Count("Haptic "), c.pulses) << "gap " << c.gap;
        EXPECT_TRUE(log.Contains("Haptic SoftImpact"));
    }
}

TEST_F(HapticManagerTest, WithHapticsTurnedOffNoKindOfPulsePlaysAndTurningThemBackOnNeedsNoWait) {
    PlayerSettings::SetHapticsEnabled(false);
    LogCapture log;
    // The loop runs up to and including None, so a kind numbered after None would not be tried.
    for (int kind = 0; kind <= static_cast<int>(HapticType::None); ++kind) {
        HapticManager::Haptic(static_cast<HapticType>(kind));
        Advance(0.3f);  // past the lock, so only the setting can hold a pulse back
    }
    GameEconomy::AdjustPlayerMoney(10);  // a game path that pulses
    EXPECT_EQ(log.Count("Haptic "), 0);

    PlayerSettings::SetHapticsEnabled(true);
    // No time passes after the silenced money pulse, so a lock taken by it would drop this one.
    HapticManager::Haptic(HapticType::Success);
    EXPECT_EQ(log.Count("Haptic "), 1) << "a silenced pulse left no lock behind";
}

}  // namespace
}  // namespace gy
