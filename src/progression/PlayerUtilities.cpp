#include "progression/PlayerUtilities.h"

#include "platform/storage/PlayerPrefs.h"

namespace gy {

namespace {
constexpr const char* kSpeedStageKey = "player_speed";
constexpr const char* kCapacityStageKey = "player_capacity";
}  // namespace

int PlayerUtilities::GetPlayerSpeedStage() {
    return PlayerPrefs::GetInt(kSpeedStageKey, 0);
}
void PlayerUtilities::SetPlayerSpeedStage(int value) {
    PlayerPrefs::SetInt(kSpeedStageKey, value);
}
int PlayerUtilities::GetPlayerCapacityStage() {
    return PlayerPrefs::GetInt(kCapacityStageKey, 0);
}
void PlayerUtilities::SetPlayerCapacityStage(int value) {
    PlayerPrefs::SetInt(kCapacityStageKey, value);
}

}  // namespace gy
