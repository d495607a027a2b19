#include "frame/PlayerPrefKeys.h"

#include <limits>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace gy {

namespace {
constexpr int kNoLimit = std::numeric_limits<int>::max();

struct IntKey {
    std::string_view key;
    int fallback;
    std::string_view message;
    // The least value that means anything. Levels count from 1 and a league is an index: a save
    // holding less (damaged or edited) finds no scene to load, and a level written from it keeps the damage.
    int least = std::numeric_limits<int>::min();
};
constexpr IntKey kReachedLevel{"ReachedLevel", 1, "-----> ReachedLevel Set : ", 1};
constexpr IntKey kCurrentJourneyLevel{"CurrentJourneyLevel", 1, "-----> CurrentJourneyLevel Set : ", 1};
constexpr IntKey kCurrentLevel{"CurrentLevel", 1, "-----> CurrentLevel Set : ", 1};
constexpr IntKey kCurrentLeague{"CurrentLeague", 0, "-----> CurrentLeague Set : ", 0};
// Inverted flags: the fallback is the stored integer of a fresh install.
constexpr IntKey kIsAdsEnable{"IsAdsEnable", 0, "-----> IsAdsEnable Set : "};
constexpr IntKey kIsRateUsAsk{"IsRateUsAsk", 1, "-----> IsRateUsAsk Set : "};
constexpr IntKey kIsAnalyticsEnable{"IsAnalyticsEnable", 0, "-----> IsAnalyticsEnable Set : "};

int Read(const IntKey& key) {
    return PlayerPrefs::GetIntWithin(key.key, key.fallback, key.least, kNoLimit);
}

void Write(const IntKey& key, int value) {
    // The message ends in a blank and the value is joined by another: two blanks, as existing logs show.
    Log::Debug("{} {}", key.message, value);
    PlayerPrefs::SetInt(key.key, value);
}

bool ReadInverted(const IntKey& key) { return Read(key) == 0; }

void WriteInverted(const IntKey& key, bool value) {
    Log::Debug("{} {}", key.message, value ? "True" : "False");
    PlayerPrefs::SetInt(key.key, value ? 0 : 1);
}
}  // namespace

int PlayerPrefKeys::ReachedLevel() { return Read(kReachedLevel); }
void PlayerPrefKeys::SetReachedLevel(int value) { Write(kReachedLevel, value); }
int PlayerPrefKeys::CurrentJourneyLevel() { return Read(kCurrentJourneyLevel); }
void PlayerPrefKeys::SetCurrentJourneyLevel(int value) { Write(kCurrentJourneyLevel, value); }
int PlayerPrefKeys::CurrentLevel() { return Read(kCurrentLevel); }
void PlayerPrefKeys::SetCurrentLevel(int value) { Write(kCurrentLevel, value); }
int PlayerPrefKeys::CurrentLeague() { return Read(kCurrentLeague); }
void PlayerPrefKeys::SetCurrentLeague(int value) { Write(kCurrentLeague, value); }
bool PlayerPrefKeys::IsAdsEnable() { return ReadInverted(kIsAdsEnable); }
void PlayerPrefKeys::SetIsAdsEnable(bool value) { WriteInverted(kIsAdsEnable, value); }
bool PlayerPrefKeys::IsRateUsAsk() { return ReadInverted(kIsRateUsAsk); }
void PlayerPrefKeys::SetIsRateUsAsk(bool value) { WriteInverted(kIsRateUsAsk, value); }
bool PlayerPrefKeys::IsAnalyticsEnable() { return ReadInverted(kIsAnalyticsEnable); }
void PlayerPrefKeys::SetIsAnalyticsEnable(bool value) { WriteInverted(kIsAnalyticsEnable, value); }

}  // namespace gy
