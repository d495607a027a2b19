#include "app/GameApp.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>

#include "app/Report.h"
#include "content/Game.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/services/Analytics.h"
#include "platform/services/LocalAnalytics.h"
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

// Headless runs on a virtual clock: every frame is exactly 1/60 s, as fast as the machine allows.
void RunHeadless(Engine& engine, const CommandLine& options) {
    const double limit = options.seconds.value_or(0.0);
    // A paused game (time scale 0) must not hang a scripted run: real time caps it too.
    const double realLimit = limit * 4.0 + 10.0;
    while (!quitRequested) {
        if (options.seconds && (Time::time() >= limit || Time::unscaledTime() >= realLimit)) break;
        engine.Frame(Engine::kDefaultFrameDelta);
    }
}

}  // namespace

int RunGame(const CommandLine& options) {
    if (!options.headless) {
        std::fprintf(stderr, "gearyard: the window is not available in this build yet; run with --headless\n");
        return 1;
    }
    const std::filesystem::path savePath = options.savePath.empty() ? DefaultSavePath() : std::filesystem::path(options.savePath);
    std::unique_ptr<SettingsStore> store;
    try {
        store = SettingsStore::Open(savePath);
    } catch (const StorageError& e) {
        std::fprintf(stderr, "gearyard: %s\n", e.what());
        return 1;
    }
    PlayerPrefs::Use(store.get());
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);

    nlohmann::json extras;
    {
        LocalAnalytics analytics(SiblingPath(savePath, "events.jsonl"));
        Analytics::Use(&analytics);
        Engine engine(Engine::Options{SeedFor(options)});
        RegisterGame(engine);
        const std::string firstScene = FirstSceneName();
        if (firstScene.empty()) {
            std::fprintf(stderr, "gearyard: no first scene to open; see the error above\n");
            Analytics::Use(nullptr);
            PlayerPrefs::Use(nullptr);
            return 1;
        }
        engine.sceneManager().LoadScene(firstScene);
        RunHeadless(engine, options);
        extras["seconds"] = Time::time();
        extras["frames"] = Time::frameCount();
        Analytics::Use(nullptr);
    }
    if (options.report) std::cout << BuildReport(*store, extras).dump() << std::endl;
    PlayerPrefs::Use(nullptr);
    return 0;
}

}  // namespace gy
