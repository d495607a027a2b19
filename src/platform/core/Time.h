#pragma once

namespace gy {

// The engine's clocks. Game code reads them; only the engine's frame loop advances them.
class Time {
public:
    // Game time: scaled, and advanced in fixed steps of fixedDeltaTime() during FixedUpdate.
    static float time();
    static float deltaTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float fixedTime();
    // Real time, unaffected by the time scale (a virtual clock when headless).
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale();
    static void SetTimeScale(float scale);
    static long frameCount();
    // Largest game-time step one frame may take, so a stall never floods the loop with fixed steps.
    static float maximumDeltaTime() { return kMaximumDeltaTime; }

    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 0.1f;

    // Engine side: the frame loop calls these.
    struct Clock {
        static void Reset();
        // Starts a frame that took `realDelta` seconds of real time; returns the scaled game-time delta.
        static float BeginFrame(float realDelta);
        static void BeginFixedStep();
        static void EndFixedStep();
    };
};

}  // namespace gy
