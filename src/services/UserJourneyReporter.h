#pragma once

#include <string>
#include <string_view>

#include "platform/routine/Routine.h"
#include "platform/scene/Singleton.h"

namespace gy {

// Measures the player's journey in numbered steps and is the clock of the advertisements. Each step sends
// "NNN_Journey_Begin" when it begins and "NNN_Journey_Completed" when its timer has run (in real time, and
// never during a run: a run is waited out, plus 5 s). Step 1 ends in the store's rating prompt, every later
// step in an interstitial; the step after an interstitial begins when the ads manager hears it closed, so an
// interstitial that cannot be shown holds the journey until a rewarded video resets the timer or the game
// is launched again. The latest state is saved, so a relaunch resumes the step it was in.
class UserJourneyReporter : public Singleton<UserJourneyReporter> {
public:
    static inline int RateUsTimerDuration = 120;
    static inline int FirstInterTimerDuration = 60;
    static inline int RegularInterTimerDuration = 120;
    static constexpr float kAfterRunWait = 5.0f;
    static constexpr float kAfterRatingWait = 2.0f;

    // Saved under "User_Journey-Latest_Report": "Journey_<step>_Started" or "Journey_<step>_Completed".
    static std::string UserJourneyLatestReport();
    static void SetUserJourneyLatestReport(std::string_view report);
    // The step's event name: the step in at least three digits, then the suffix ("001_Journey_Begin").
    static std::string EventName(int step, std::string_view suffix);

    int _level = 1;

    void LogUserJourneyStartEvent(bool sendLog);
    void LogUserJourneyCompleteEvent();
    void ResetTimer();

    void Start() override;

private:
    void StartStepTimer();
    Routine RateUsTimer();
    Routine InterTimer(int seconds, std::string_view shownLog);
    Routine WaitForRunner();
};

}  // namespace gy
