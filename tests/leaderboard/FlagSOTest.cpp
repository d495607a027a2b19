/*
 * Checks that GetRandomFlag draws flags in proportion to their powers and returns no flag when the
 * powers add up to nothing.
 */
#include <gtest/gtest.h>

#include <map>

#include "leaderboard/FlagSO.h"
#include "platform/core/Random.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

FlagSprite Solid(Color c) { return {{c, c, c}, false}; }

class FlagSOTest : public test::EngineTest {};

TEST_F(FlagSOTest, DrawsEachFlagByItsShareOfThePowers) {
    FlagSO so;
    so.flags = {{0, Solid(Color::Hex(0xFF0000))}, {3, Solid(Color::Hex(0x00FF00))}, {-2, Solid(Color::Hex(0x0000FF))},
                {1, Solid(Color::Hex(0xFFFFFF))}};
    std::map<int, int> drawn;
    for (int i = 0; i < 4000; ++i) {
        const std::optional<FlagSprite> flag = so.GetRandomFlag();
        ASSERT_TRUE(flag);
        // Matches the drawn sprite against each flag, so the four colours must differ for a draw
        // to count once.
        for (int f = 0; f < 4; ++f) drawn[f] += *flag == so.flags[static_cast<std::size_t>(f)].flagSprite;
    }
    EXPECT_EQ(so.flagPowers, (std::vector<int>{0, 3, 3, 4})) << "running sums, a negative power counting as 0";
    EXPECT_EQ(drawn[0], 0);
    EXPECT_EQ(drawn[2], 0);
    // Flag 1 holds 3 of the total 4, hence 0.75. Over 4000 draws the standard deviation is about
    // 0.007, so 0.03 leaves ample room for chance.
    EXPECT_NEAR(drawn[1] / 4000.0, 0.75, 0.03);
    EXPECT_NEAR(drawn[3] / 4000.0, 0.25, 0.03);
}

TEST_F(FlagSOTest, NoFlagOrNoPowerDrawsNothing) {
    FlagSO none;
    EXPECT_FALSE(none.GetRandomFlag());
    FlagSO powerless;
    powerless.flags = {{0, Solid(Color::white())}, {0, Solid(Color::white())}};
    EXPECT_FALSE(powerless.GetRandomFlag());
}

}  // namespace
}  // namespace gy
