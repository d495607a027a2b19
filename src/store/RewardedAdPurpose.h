#pragma once

namespace gy {

// What a store-side rewarded request pays for.
enum class RewardedAdPurpose : int {
    None = 0,
    RandomUnlock = 1,
    GetMoney = 2,
    GiftOpen = 3,
    ChestOpen = 4,
    ClaimX3 = 5,
};

}  // namespace gy
