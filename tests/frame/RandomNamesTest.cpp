/*
 * Checks the random name and city pickers against the lists they draw from. Results are random, so
 * the tests draw thousands of times and then look at which groups, initials or cities turned up.
 * The expected sizes are fixed numbers and must change together with the lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "frame/RandomExtensions.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

class RandomNamesTest : public test::EngineTest {
protected:
    static bool In(std::span<const std::string_view> list, std::string_view name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    }
};

TEST_F(RandomNamesTest, ListsHoldTheirEntries) {
    EXPECT_EQ(RandomExtensions::MaleNames().size(), 77u);
    EXPECT_EQ(RandomExtensions::FemaleNames().size(), 140u);
    EXPECT_EQ(RandomExtensions::CityNames().size(), 126u);
    // The size of 77 counts entries, not distinct names: these two stand in the list twice.
    EXPECT_EQ(std::count(RandomExtensions::MaleNames().begin(), RandomExtensions::MaleNames().end(), "Alex"), 2);
    EXPECT_EQ(std::count(RandomExtensions::MaleNames().begin(), RandomExtensions::MaleNames().end(), "Chris"), 2);
}

TEST_F(RandomNamesTest, NameComesFromTheAskedListWithAnOptionalInitial) {
    // The rows show that randomGender outranks onlyMale: with both set, names of both lists
    // appear. With neither set, the names are female.
    const struct {
        bool onlyMale, randomGender, surname;
        bool maleSeen, femaleSeen;
    } cases[] = {
        {true, false, false, true, false},
        {false, false, true, false, true},
        {true, true, true, true, true},
        {false, true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.onlyMale << c.randomGender << c.surname);
        bool male = false, female = false;
        std::set<char> initials;
        for (int i = 0; i < 2000; ++i) {
            const std::string drawn = RandomExtensions::GetRandomName(c.onlyMale, c.randomGender, c.surname);
            std::string first = drawn;
            if (c.surname) {
                // "Emma K.": the name, a blank, a capital of the set and a full stop.
                ASSERT_GE(drawn.size(), 4u);
                // Read from the end, so the length of the name does not matter: in "Emma K." the
                // last three characters are the blank, K and the full stop, and the rest is
                // "Emma".
                ASSERT_EQ(drawn.substr(drawn.size() - 3, 1), " ");
                ASSERT_EQ(drawn.back(), '.');
                const char initial = drawn[drawn.size() - 2];
                ASSERT_NE(std::string_view("ABCDEFGHIJKLMNOPQRSTUVXYWZ").find(initial), std::string_view::npos);
                initials.insert(initial);
                first = drawn.substr(0, drawn.size() - 3);
            }
            // A name found in both lists is counted as male below, so a further shared name
            // besides Morgan could fail the female row.
            const bool isMale = In(RandomExtensions::MaleNames(), first);
            const bool isFemale = In(RandomExtensions::FemaleNames(), first);
            ASSERT_TRUE(isMale || isFemale) << drawn;
            // Morgan is in both lists.
            if (first != "Morgan") (isMale ? male : female) = true;
        }
        EXPECT_EQ(male, c.maleSeen);
        EXPECT_EQ(female, c.femaleSeen);
        if (c.surname) {
            // With 2000 draws over 26 letters, about 77 for each if they are equally likely, a
            // missing letter points to one that cannot be drawn.
            EXPECT_EQ(initials.size(), 26u);
        }
    }
}

TEST_F(RandomNamesTest, CityComesFromTheListAndReachesAllOfIt) {
    std::set<std::string> seen;
    for (int i = 0; i < 5000; ++i) {
        const std::string city = RandomExtensions::GetRandomCityName();
        ASSERT_TRUE(In(RandomExtensions::CityNames(), city)) << city;
        seen.insert(city);
    }
    // As many different cities as the list has entries, so the list holds no city twice.
    EXPECT_EQ(seen.size(), 126u);
}

}  // namespace
}  // namespace gy
