/*
 * Stores each area's payment progress as a float under a prefix and its id, and looks up unlock
 * prices by area level.
 */
#include "progression/UnlockableAreaUtilities.h"

#include "progression/AreaLevel.h"
#include "progression/SavedPerId.h"
#include "progression/UnlockableAreaData.h"

namespace gy {

namespace {
constexpr SavedPerId<float> kProgression{"UnlockableArea_"};
using Data = UnlockableAreaData;
}  // namespace

float UnlockableAreaUtilities::GetProgression(std::string_view id) {
    return kProgression.Get(id);
}
void UnlockableAreaUtilities::SetProgression(std::string_view id, float value) {
    kProgression.Set(id, value);
}

// Reads the current variable on each call, so a remotely changed price counts from the next call
// on.
int UnlockableAreaUtilities::GetUnlockPrice(int level) {
    return AreaLevel::Pick(level, Data::UnlockPriceLevel1, Data::UnlockPriceLevel2, Data::UnlockPriceLevel3,
                           Data::UnlockPriceLevel4, Data::UnlockPriceLevel5);
}

}  // namespace gy
