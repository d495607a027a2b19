/*
 * Fills PlayerPrefs with a mix of upgrade stages and other entries, then checks which of them
 * SavedStages() lists and in what order.
 */
#include <gtest/gtest.h>

#include "platform/storage/PlayerPrefs.h"
#include "progression/SavedStages.h"

namespace gy {
namespace {

TEST(SavedStagesTest, ListsTheUpgradeStagesOnlyInKeyOrder) {
    // The list is compared whole, so entries left by another test would make it fail.
    PlayerPrefs::Use(nullptr);
    PlayerPrefs::SetInt("sale_speedShowroom1", 2);
    PlayerPrefs::SetInt("salenpcslave_countShowroom1", 1);  // not taken for a showroom's sale speed
    PlayerPrefs::SetInt("conveyor_speedLine1", 3);
    PlayerPrefs::SetInt("player_capacity", 7);
    PlayerPrefs::SetInt("PlayerMoney", 500);
    PlayerPrefs::SetFloat("UnlockableArea_2", 40.0f);
    PlayerPrefs::SetInt("parking_capacity", 1);  // a prefix with no id names no thing
    // Keys sort by character: "sale_speed" precedes "salenpcslave" because '_' comes before 'n'.
    EXPECT_EQ(SavedStages(), (std::vector<SavedStage>{{"conveyor_speedLine1", 3},
                                                      {"player_capacity", 7},
                                                      {"sale_speedShowroom1", 2},
                                                      {"salenpcslave_countShowroom1", 1}}));
    PlayerPrefs::Use(nullptr);
}

}  // namespace
}  // namespace gy
