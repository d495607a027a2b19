/*
 * Covers the random helpers: shuffling, single and weighted picks, chance tests, the marble bag,
 * and random directions and positions. Where a result is random, the tests check what must hold
 * for any draw, such as kept elements or unit length, or compare counts over many draws with a
 * tolerance. Edge inputs such as empty lists and zero weights have exact expectations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "frame/EnumerableExtensions.h"
#include "frame/MarbleBag.h"
#include "frame/RandomExtensions.h"
#include "platform/core/Random.h"

namespace gy {
namespace {

class RandomSelectionTest : public ::testing::Test {
protected:
    // A fixed seed gives each test the same starting state, so the statistical bounds below do not
    // fail now and then.
    RandomSelectionTest() { Random::InitState(7); }
};

TEST_F(RandomSelectionTest, ShuffleKeepsTheElementsOfListsAndArrays) {
    std::vector<int> one{42};
    EnumerableExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});

    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    // A fair shuffle may leave the list in order by chance, so one unsorted result in five rounds
    // is enough.
    bool moved = false;
    for (int round = 0; round < 5; ++round) {
        EnumerableExtensions::Shuffle(list);
        moved = moved || !std::is_sorted(list.begin(), list.end());
        // A copy is sorted, so the next round goes on from the shuffled list.
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    }
    EXPECT_TRUE(moved);

    std::array<int, 3> array{1, 2, 3};
    EnumerableExtensions::Shuffle(std::span<int>(array));
    std::sort(array.begin(), array.end());
    EXPECT_EQ(array, (std::array<int, 3>{1, 2, 3}));
}

TEST_F(RandomSelectionTest, PicksFromEmptyListsAreErrors) {
    const std::vector<int> empty;
    // The inner catch checks the message and throws again, because EXPECT_THROW sees the type but
    // not the text.
    EXPECT_THROW(
        {
            try {
                EnumerableExtensions::RandomItem(empty);
            } catch (const std::out_of_range& e) {
                EXPECT_STREQ(e.what(), "Cannot select a random item from an empty list");
                throw;
            }
        },
        std::out_of_range);
    EXPECT_THROW(RandomExtensions::GetWeightedRandomItem(empty, {}), std::out_of_range);
    EXPECT_EQ(EnumerableExtensions::RandomItem(std::vector<int>{9}), 9);
}

TEST_F(RandomSelectionTest, TestChanceAtItsBounds) {
    struct Case {
        int chance;
        int chanceMax;
        int expectedTrue;  // of 200 draws; -1: somewhere in between
    };
    // At 5 of 10 about 100 hits in 200 draws are expected, and 60 to 140 leaves wide room around
    // that.
    for (const Case c : {Case{0, 10, 0}, Case{10, 10, 200}, Case{5, 10, -1}}) {
        int hits = 0;
        for (int i = 0; i < 200; ++i) hits += RandomExtensions::TestChance(c.chance, c.chanceMax) ? 1 : 0;
        if (c.expectedTrue >= 0) {
            EXPECT_EQ(hits, c.expectedTrue) << c.chance << "/" << c.chanceMax;
        } else {
            EXPECT_GT(hits, 60);
            EXPECT_LT(hits, 140);
        }
    }
}

TEST_F(RandomSelectionTest, WeightedPickFollowsTheWeights) {
    const std::vector<char> items{'a', 'b', 'c'};
    std::array<int, 3> counts{};
    // The weights add up to 4, so 'a' is due 1/4 of the draws, 'c' 3/4 and 'b' none. Subtracting
    // 'a' turns the picked letter into an index from 0 to 2.
    for (int i = 0; i < 4000; ++i) ++counts[static_cast<std::size_t>(RandomExtensions::GetWeightedRandomItem(items, {1, 0, 3}) - 'a')];
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[0] / 4000.0, 0.25, 0.03);
    EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.03);
    // With no weight at all the pick falls back to the first item.
    EXPECT_EQ(RandomExtensions::GetWeightedRandomItem(items, {0, 0, 0}), 'a');
}

TEST_F(RandomSelectionTest, MarbleBagDrawsEachMarbleOnceThenDefaults) {
    MarbleBag<int> bag({3, 3, 5});
    std::vector<int> drawn;
    for (int i = 0; i < 3; ++i) drawn.push_back(bag.PickRandom());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{3, 3, 5}));
    // An empty bag returns the default value, so for an int bag it looks the same as a drawn 0.
    EXPECT_EQ(bag.PickRandom(), 0);
}

TEST_F(RandomSelectionTest, DirectionsAreUnitAndStayInTheirPlane) {
    for (int i = 0; i < 50; ++i) {
        // The first kind of direction lies in the XY plane, the second in the ground plane.
        const Vec3 dir = RandomExtensions::GetRandomDir();
        const Vec3 ground = RandomExtensions::GetRandomDirXZ();
        EXPECT_NEAR(dir.magnitude(), 1.0f, 1e-4f);
        EXPECT_EQ(dir.z, 0.0f);
        EXPECT_NEAR(ground.magnitude(), 1.0f, 1e-4f);
        EXPECT_EQ(ground.y, 0.0f);
        const Vec3 inLine = RandomExtensions::GetRandomPositionInLine(Vec3(0, 1, 2), Vec3(1, 2, 3));
        EXPECT_TRUE(inLine.x >= 0 && inLine.x <= 1 && inLine.y >= 1 && inLine.y <= 2 && inLine.z >= 2 && inLine.z <= 3);
    }
}

}  // namespace
}  // namespace gy
