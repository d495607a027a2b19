#pragma once

namespace gy {

// The level keys of the saved state. Getters read the store every time; setters log the new value, then store it.
// "IsAdsEnable", "IsRateUsAsk" and "IsAnalyticsEnable" keep their flags inverted (0 means true), as saves already on devices do.
class PlayerPrefKeys {
public:
    static int ReachedLevel();
    static void SetReachedLevel(int value);
    static int CurrentJourneyLevel();
    static void SetCurrentJourneyLevel(int value);
    static int CurrentLevel();
    static void SetCurrentLevel(int value);
    static int CurrentLeague();
    static void SetCurrentLeague(int value);
    static bool IsAdsEnable();
    static void SetIsAdsEnable(bool value);
    static bool IsRateUsAsk();
    static void SetIsRateUsAsk(bool value);
    // The player's consent to analytics, read at launch: off, no event is kept and the back-end collects nothing.
    static bool IsAnalyticsEnable();
    static void SetIsAnalyticsEnable(bool value);
};

}  // namespace gy
