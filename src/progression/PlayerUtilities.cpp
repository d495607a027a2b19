/*
 * Keeps the player's two upgrade stages as integers in the preferences store, one fixed key each;
 * a stage is limited to its table's range when it is read, not when it is written.
 */
#include "progression/PlayerUtilities.h"

#include "platform/storage/PlayerPrefs.h"
#include "progression/PlayerData.h"

namespace gy {

namespace {
// SavedStages matches these two strings exactly, so a changed key must change there too.
constexpr const char* kSpeedStageKey = "player_speed";
constexpr const char* kCapacityStageKey = "player_capacity";
}  // namespace

int PlayerUtilities::GetPlayerSpeedStage() {
    return PlayerPrefs::GetIntWithin(kSpeedStageKey, 0, 0, PlayerData::MaxSpeedLevel);
}
void PlayerUtilities::SetPlayerSpeedStage(int value) {
    PlayerPrefs::SetInt(kSpeedStageKey, value);
}
int PlayerUtilities::GetPlayerCapacityStage() {
    return PlayerPrefs::GetIntWithin(kCapacityStageKey, 0, 0, PlayerData::MaxCapacityLevel);
}
void PlayerUtilities::SetPlayerCapacityStage(int value) {
    PlayerPrefs::SetInt(kCapacityStageKey, value);
}

}  // namespace gy
