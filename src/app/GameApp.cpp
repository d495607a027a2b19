#include "app/GameApp.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string_view>

#include "app/Autopilot.h"
#include "app/PlayTally.h"
#include "app/Report.h"
#include "app/StateHash.h"
#include "app/WindowLoop.h"
#include "app/WindowPlacement.h"
#include "carrying/Player.h"
#include "content/Game.h"
#include "frame/GameEconomy.h"
#include "frame/PlayerPrefKeys.h"
#include "platform/core/Time.h"
#include "platform/input/SdlInputTranslator.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Ads.h"
#include "platform/services/Analytics.h"
#include "platform/services/HouseAds.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/RemoteConfig.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SavePaths.h"
#include "platform/storage/SettingsStore.h"

namespace gy {

namespace {

std::atomic<bool> quitRequested{false};

void OnQuitSignal(int) { quitRequested = true; }

std::uint64_t SeedFor(const CommandLine& options) {
    if (options.seedGiven) return options.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

bool TimeIsUp(const CommandLine& options) {
    return options.seconds && Time::time() >= *options.seconds;
}

// Headless runs on a virtual clock: every frame is exactly 1/60 s, as fast as the machine allows.
void RunHeadless(Engine& engine, const CommandLine& options, RunObserver* observer) {
    // A paused game (time scale 0) must not hang a scripted run: the virtual real clock caps it too.
    const double realLimit = options.seconds.value_or(0.0) * 4.0 + 10.0;
    while (!quitRequested) {
        if (TimeIsUp(options) || (options.seconds && Time::unscaledTime() >= realLimit)) break;
        engine.Frame(Engine::kDefaultFrameDelta);
        if (observer) observer->AfterFrame();
    }
}

void RunWindowed(Engine& engine, Window& window, const CommandLine& options) {
    WindowLoop loop(engine, window);
    while (!quitRequested && !TimeIsUp(options) && loop.Step()) {
    }
}

// Only the picture is drawn: the frames before it run as headless ones do. Nothing the game sees depends on
// drawing (camera blends and UI layout are worked out every frame, drawn or not), so the picture is the same.
bool TakeScreenshot(Engine& engine, Window& window, const CommandLine& options) {
    for (int i = 1; i < options.screenshotFrames && !quitRequested; ++i) engine.Frame(Engine::kDefaultFrameDelta);
    std::string error;
    if (RenderToPng(engine, window, options.screenshotPath, 1, &error)) return true;
    std::fprintf(stderr, "gearyard: screenshot failed: %s\n", error.c_str());
    return false;
}

// A real window when there is a display; screenshots fall back to rendering off screen.
std::unique_ptr<Window> OpenWindow(const CommandLine& options) {
    std::string error;
    Window::Options windowOptions;
    const bool screenshot = !options.screenshotPath.empty();
    if (!options.headless) {
        Window::Options remembered = windowOptions;
        WindowPlacement::Recall(remembered);
        auto window = Window::Open(remembered, &error);
        // With no display SDL quietly falls back to its invisible driver; a player would see nothing.
        if (window && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
            window.reset();
            error = "no display was found (is DISPLAY or WAYLAND_DISPLAY set?)";
        }
        if (window) return window;
        if (!screenshot) {
            std::fprintf(stderr, "gearyard: cannot open a window: %s\n(run with --headless to play without one)\n",
                         error.c_str());
            return nullptr;
        }
    }
    windowOptions.offscreen = true;
    windowOptions.vsync = false;
    auto window = Window::Open(windowOptions, &error);
    if (!window) std::fprintf(stderr, "gearyard: cannot render off screen for the screenshot: %s\n", error.c_str());
    return window;
}

// Installs a service for game code's static calls while it lives.
template <typename Facade, typename Service>
class Installed {
public:
    explicit Installed(Service* service) { Facade::Use(service); }
    ~Installed() { Facade::Use(nullptr); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
};

nlohmann::json RunFigures(Engine& engine, const PlayTally::Figures& tally) {
    nlohmann::json figures;
    figures["seconds"] = Time::time();
    figures["frames"] = Time::frameCount();
    figures["money"] = GameEconomy::PlayerMoney();
    figures["reachedLevel"] = PlayerPrefKeys::ReachedLevel();
    figures["currentLevel"] = PlayerPrefKeys::CurrentLevel();
    nlohmann::json scenes = nlohmann::json::array();
    for (int i = 0; i < engine.sceneManager().sceneCount(); ++i) {
        scenes.push_back(engine.sceneManager().GetSceneAt(i)->name());
    }
    figures["scenes"] = std::move(scenes);
    AddTallyFigures(figures, tally);
    figures["areas"] = AreasReport();
    figures["workers"] = WorkersReport(tally);
    figures["upgrades"] = UpgradesReport();
    figures["stateHash"] = StateHash();
    return figures;
}

// The engine's whole life: content, first scene, main loop. Returns the exit code and fills the figures.
int PlayOnce(const CommandLine& options, const std::filesystem::path& savePath, Window* window,
             RunObserver* observer, nlohmann::json& figures) {
    // With analytics turned off no events file is kept at all.
    LocalAnalytics analytics(PlayerPrefKeys::IsAnalyticsEnable() ? SiblingPath(savePath, "events.jsonl")
                                                                 : std::filesystem::path{});
    Installed<Analytics, AnalyticsService> analyticsInstalled(&analytics);
    // The command line accepts only the three words, so the fallback is never taken.
    HouseAds ads(HouseAds::ParseAvailability(options.adsMode).value_or(HouseAds::Availability::Random));
    Installed<Ads, AdsService> adsInstalled(&ads);
    Engine engine(Engine::Options{SeedFor(options)});
    RegisterGame(engine);
    RemoteConfig::LoadLocal(options.remoteConfigPath.empty() ? SiblingPath(savePath, "remote_config.json")
                                                             : std::filesystem::path(options.remoteConfigPath));
    const std::string firstScene = FirstSceneName();
    if (firstScene.empty()) {
        std::fprintf(stderr, "gearyard: no first scene to open; see the error above\n");
        return 1;
    }
    PlayTally::Figures tally;
    // The tally, and the autopilot if asked, join every level scene that has a player to drive.
    engine.sceneManager().sceneLoaded.Add([&tally, bot = options.bot](Scene&, LoadSceneMode) {
        if (!Player::Instance()) return;
        GameObject::Create("PlayTally")->AddComponent<PlayTally>()->figures = &tally;
        if (bot) GameObject::Create("Autopilot")->AddComponent<Autopilot>();
    });
    engine.sceneManager().LoadScene(firstScene);
    if (observer) observer->Started(tally);
    int exitCode = 0;
    if (!options.screenshotPath.empty()) {
        exitCode = TakeScreenshot(engine, *window, options) ? 0 : 1;
    } else if (window) {
        RunWindowed(engine, *window, options);
    } else {
        RunHeadless(engine, options, observer);
    }
    figures = RunFigures(engine, tally);
    return exitCode;
}

}  // namespace

int RunGame(const CommandLine& options) { return RunGame(options, nullptr); }

int RunGame(const CommandLine& options, RunObserver* observer) {
    if (!options.remoteConfigPath.empty() && !std::filesystem::exists(options.remoteConfigPath)) {
        std::fprintf(stderr, "gearyard: --remote-config %s: no such file\n", options.remoteConfigPath.c_str());
        return 1;
    }
    const std::filesystem::path savePath =
        options.savePath.empty() ? DefaultSavePath() : std::filesystem::path(options.savePath);
    std::unique_ptr<SettingsStore> store;
    try {
        store = SettingsStore::Open(savePath);
    } catch (const StorageError& e) {
        std::fprintf(stderr, "gearyard: %s\n", e.what());
        return 1;
    }
    Installed<PlayerPrefs, SettingsStore> prefsInstalled(store.get());

    const bool needsWindow = !options.headless || !options.screenshotPath.empty();
    std::unique_ptr<Window> window = needsWindow ? OpenWindow(options) : nullptr;
    if (needsWindow && !window) return 1;
    SdlInputTranslator input;
    if (window) window->events.Add([&input](const SDL_Event& event) { input.Translate(event); });
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);

    nlohmann::json figures;
    const int exitCode = PlayOnce(options, savePath, window.get(), observer, figures);
    // Only a window the player could move is remembered; a screenshot's may be an invisible one.
    if (window && options.screenshotPath.empty()) WindowPlacement::Remember(*window);
    const nlohmann::json report = BuildReport(*store, figures);
    if (observer) observer->Finished(report);
    if (options.report) std::cout << report.dump() << std::endl;
    return exitCode;
}

}  // namespace gy
