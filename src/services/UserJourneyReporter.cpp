/*
 * Runs one timer per journey step and saves the state at each change. Start reads the saved report
 * and either resumes its step or begins the next; a start event saves "Started" and launches the
 * timer, and the timer completes the step, which raises _level. After the rating prompt the timer
 * begins the next step itself, while after an interstitial that is left to RWManager's closing
 * event.
 */
#include "services/UserJourneyReporter.h"

#include <charconv>

#include <fmt/format.h>

#include "carrying/Player.h"
#include "frame/GameManager.h"
#include "frame/PlayerPrefKeys.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Joystick.h"
#include "services/RWManager.h"
#include "ui/UIManager.h"

namespace gy {

namespace {
constexpr std::string_view kReportKey = "User_Journey-Latest_Report";
// A step count no journey reaches; a saved one above it is damage.
constexpr int kMostSteps = 1'000'000;

// The second "_"-separated part of the report, when it is a step number.
bool ParseStep(std::string_view report, int& step) {
    const std::size_t first = report.find('_');
    if (first == std::string_view::npos) return false;
    const std::size_t second = report.find('_', first + 1);
    // For "Journey_12_Started" the separators are at 7 and 10, so two characters from 8 on are
    // taken: "12". Without a second separator the rest of the text is taken.
    const std::string_view number =
        report.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), step);
    // The end check refuses a part such as "12a", of which from_chars would read just the 12; a
    // number too large for int comes back as an error.
    return error == std::errc{} && end == number.data() + number.size() && step <= kMostSteps;
}

bool InRun() {
    const Player* player = Player::Instance();
    return player && player->CurrentState() == PlayerState::Runner;
}

void SendJourneyEvent(const std::string& name) {
    Analytics::Current().CustomEvent(name, -1, {});
    Log::Debug("{} Send", name);
}
}  // namespace

std::string UserJourneyReporter::UserJourneyLatestReport() { return PlayerPrefs::GetString(kReportKey); }

void UserJourneyReporter::SetUserJourneyLatestReport(std::string_view report) {
    PlayerPrefs::SetString(kReportKey, report);
}

std::string UserJourneyReporter::EventName(int step, std::string_view suffix) {
    return fmt::format("{:03}{}", step, suffix);
}

void UserJourneyReporter::Start() {
    const std::string report = UserJourneyLatestReport();
    if (report.empty()) {
        LogUserJourneyStartEvent(true);
        return;
    }
    int step = 0;
    if (!ParseStep(report, step)) {
        Log::Warning("UserJourneyReporter: the saved report \"{}\" names no step; the journey starts again at step 1",
                     report);
        _level = 1;
        LogUserJourneyStartEvent(true);
        return;
    }
    // Zero and negative numbers pass ParseStep and are raised to step 1 here.
    _level = step >= 2 ? step : 1;
    // A step already begun is not announced again, but its timer starts over at full length.
    if (report.find("_Started") != std::string::npos) {
        StartStepTimer();
        return;
    }
    // The saved step was completed, so "Journey_2_Completed" continues with step 3.
    ++_level;
    LogUserJourneyStartEvent(true);
}

// With sendLog false the state is saved and the timer started without an event; ResetTimer uses
// this to restart a step.
void UserJourneyReporter::LogUserJourneyStartEvent(bool sendLog) {
    if (sendLog) SendJourneyEvent(EventName(_level, "_Journey_Begin"));
    SetUserJourneyLatestReport(fmt::format("Journey_{}_Started", _level));
    Log::Debug("UserJourneyLatestReport {}", UserJourneyLatestReport());
    StartStepTimer();
}

void UserJourneyReporter::LogUserJourneyCompleteEvent() {
    SendJourneyEvent(EventName(_level, "_Journey_Completed"));
    SetUserJourneyLatestReport(fmt::format("Journey_{}_Completed", _level));
    // Raised last, because the event and the report above must both carry the number of the step
    // just finished.
    ++_level;
}

void UserJourneyReporter::ResetTimer() {
    // The running timer has to stop first, or it would go on beside the new one and complete a
    // step of its own.
    StopAllCoroutines();
    Log::Debug("Timer Reset");
    LogUserJourneyStartEvent(false);
}

void UserJourneyReporter::StartStepTimer() {
    if (_level <= 1) {
        StartCoroutine(RateUsTimer());
    } else if (_level == 2) {
        StartCoroutine(InterTimer(FirstInterTimerDuration, "SHOW FIRST INTER"));
    } else {
        StartCoroutine(InterTimer(RegularInterTimerDuration, "SHOW REGULAR INTER"));
    }
}

Routine UserJourneyReporter::WaitForRunner() {
    if (InRun()) {
        co_await Until([] { return !InRun(); });
        co_await WaitRealtime{kAfterRunWait};
    } else {
        co_await NextFrame{};
    }
}

Routine UserJourneyReporter::RateUsTimer() {
    co_await WaitRealtime{static_cast<float>(RateUsTimerDuration)};
    co_await WaitForRunner();
    LogUserJourneyCompleteEvent();
    Log::Debug("Show Request Prompt");
    GameManager::RequestStoreReviewPrompt();
    co_await WaitRealtime{kAfterRatingWait};
    LogUserJourneyStartEvent(true);
}

// The view is held across the waits, so its text must outlive the coroutine; the literals passed
// by StartStepTimer do.
Routine UserJourneyReporter::InterTimer(int seconds, std::string_view shownLog) {
    co_await WaitRealtime{static_cast<float>(seconds)};
    co_await WaitForRunner();
    // Completing comes before showing, so that the closing event finds _level already at the next
    // step.
    LogUserJourneyCompleteEvent();
    // A finger still on the joystick would keep steering under the advertisement.
    if (UIManager* ui = UIManager::Instance()) {
        if (Joystick* joystick = ui->Joystick()) joystick->Release();
    }
    if (RWManager* ads = RWManager::Instance()) {
        ads->ShowInterstitial();
    } else {
        Log::Debug("RWManager missing !");
    }
    Log::Debug(shownLog);
    StopAllCoroutines();
}

}  // namespace gy
