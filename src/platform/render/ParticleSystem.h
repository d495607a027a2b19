#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec3.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace gy {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 0.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
};

// Small camera-facing quads thrown from the object's position along its up axis (within `spreadAngle`), moved
// on the CPU in game time and drawn in one batch per material. A cycle lasts `duration`: `burstCount` particles
// at its start plus `emissionRate` per second through it; a looping system starts a new cycle at the end.
// Only the ages of the batches born together are kept up every frame; each particle's age, where it is and
// how it looks are worked out when the particles are read, so a system nobody draws (as in headless play)
// never touches its particles between births and deaths.
class ParticleSystem : public Component {
public:
    bool playOnAwake = false;
    bool loop = false;
    float duration = 1.0f;
    int burstCount = 10;
    float emissionRate = 0.0f;
    float startSpeed = 3.0f;
    float startSize = 0.15f;
    Color startColor = Color::white();
    float startLifetime = 1.0f;
    float gravity = 9.81f;       // downward acceleration, units / s²
    float spreadAngle = 30.0f;   // half-angle of the emission cone in degrees; 180 throws in every direction
    bool fadeOut = true;         // alpha falls to 0 over each particle's life
    int maxParticles = 500;
    // Shared by every system that does not set its own: unlit and blended.
    std::shared_ptr<Material> material;

    ParticleSystem();

    // Starts a new cycle now (a playing system restarts its cycle; live particles stay).
    void Play();
    // Stops emitting; with clear, also removes the live particles.
    void Stop(bool clear = false);
    void Clear() {
        particles_.clear();
        batches_.clear();
        unmovedTime_ = 0.0f;
        mixedLifetimes_ = false;
    }
    // True from Play until it is stopped, or until a non-looping cycle has ended and its particles have died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Brought up to the present before they are handed out.
    const std::vector<Particle>& particles() const;

    // Advances by dt seconds (Update does this with the frame's game time).
    void Simulate(float dt);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Emit(int count);
    float NextRandom();  // 0 … 1, from this system's own sequence so visuals never shift game randomness

    void ReserveOneCycle();

    // Particles born in one go age alike, frame by frame from 0, so one age serves them all.
    struct Batch {
        float age = 0.0f;
        int count = 0;
    };
    // Drops the particles past their lifetimes, and their batches once empty.
    void RemoveDead();

    // Reading the particles moves them on; that changes nothing the system reports.
    mutable std::vector<Particle> particles_;
    std::vector<Batch> batches_;  // oldest first, covering particles_ in order
    mutable float unmovedTime_ = 0.0f;  // simulated since the particles were last moved
    bool mixedLifetimes_ = false;       // the start lifetime changed while particles were alive
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;
    std::uint32_t randomState_;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace gy
