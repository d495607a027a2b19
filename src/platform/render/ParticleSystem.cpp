#include "platform/render/ParticleSystem.h"

#include "platform/scene/EnabledSet.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"

namespace gy {

void ParticleSystem::OnEnable() { EnabledSet<ParticleSystem>::Add(*this); }

void ParticleSystem::OnDisable() { EnabledSet<ParticleSystem>::Remove(*this); }

namespace {

const std::shared_ptr<Material>& DefaultParticleMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = Material::Create("Particle", Color::white());
        m->unlit = true;
        m->transparent = true;
        return m;
    }();
    return material;
}

}  // namespace

ParticleSystem::ParticleSystem()
    : material(DefaultParticleMaterial()), randomState_(static_cast<std::uint32_t>(GetInstanceID()) * 2654435761u | 1u) {}

float ParticleSystem::NextRandom() {
    randomState_ ^= randomState_ << 13;
    randomState_ ^= randomState_ >> 17;
    randomState_ ^= randomState_ << 5;
    return static_cast<float>(randomState_ >> 8) / static_cast<float>(1u << 24);
}

// Room for what one cycle holds at once, made as the system wakes, so that playing it in the middle of play
// allocates nothing: a pooled copy wakes when its pool is filled, long before its first burst.
void ParticleSystem::ReserveOneCycle() {
    const float held = static_cast<float>(burstCount) + emissionRate * startLifetime;
    const auto room = static_cast<std::size_t>(std::clamp(static_cast<int>(std::ceil(held)), 0, maxParticles));
    particles_.reserve(room);
    batches_.reserve(room);
}

void ParticleSystem::Awake() { ReserveOneCycle(); }

void ParticleSystem::Start() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    SetUpdateResting(false);
    ReserveOneCycle();  // settings may have changed since it woke
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Update() {
    // Most systems wait, stopped and empty, for their next burst: nothing a step could change, so they rest
    // until Play, the only way out of that state.
    if (!playing_ && !emitting_ && particles_.empty()) {
        SetUpdateResting(true);
        return;
    }
    Simulate(Time::deltaTime());
}

void ParticleSystem::Emit(int count) {
    // Most frames of a slow trail emit nothing: leave the pose unread then.
    if (count <= 0 || static_cast<int>(particles_.size()) >= maxParticles) return;
    const Transform& t = transform();
    const Vec3 origin = t.position();
    const Quat rotation = t.rotation();
    const float maxCone = Mathf::Clamp(spreadAngle, 0.0f, 180.0f) * Mathf::Deg2Rad;
    const float capHeight = 1.0f - std::cos(maxCone);
    mixedLifetimes_ = mixedLifetimes_ || (!particles_.empty() && particles_.back().lifetime != startLifetime);
    // A batch not yet aged has the very future of one born now.
    if (batches_.empty() || batches_.back().age != 0.0f) batches_.push_back({});
    Batch& batch = batches_.back();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // Uniform over the spherical cap around local up.
        const float cosTheta = 1.0f - NextRandom() * capHeight;
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = NextRandom() * 2.0f * Mathf::PI;
        const Vec3 local(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
        particles_.push_back({origin, rotation * local * startSpeed, startColor, startSize, 0.0f, startLifetime});
        ++batch.count;
    }
}

const std::vector<Particle>& ParticleSystem::particles() const {
    if (unmovedTime_ > 0.0f) {
        std::size_t next = 0;
        for (const Batch& batch : batches_) {
            for (int i = 0; i < batch.count; ++i) particles_[next++].age = batch.age;
        }
        for (Particle& p : particles_) {
            // Those born since the last move have been flying only their own age.
            const float flown = std::min(unmovedTime_, p.age);
            p.position += p.velocity * flown + Vec3(0.0f, -0.5f * gravity * flown * flown, 0.0f);
            p.velocity.y -= gravity * flown;
            if (fadeOut) p.color.a = startColor.a * (1.0f - Mathf::Clamp01(p.age / p.lifetime));
        }
        unmovedTime_ = 0.0f;
    }
    return particles_;
}

void ParticleSystem::RemoveDead() {
    if (!mixedLifetimes_) {
        // Oldest first and all of one lifetime: the ones that die are whole batches at the front.
        std::size_t deadBatches = 0;
        std::size_t deadParticles = 0;
        while (deadBatches < batches_.size() && batches_[deadBatches].age >= particles_[deadParticles].lifetime) {
            deadParticles += static_cast<std::size_t>(batches_[deadBatches++].count);
        }
        particles_.erase(particles_.begin(), particles_.begin() + static_cast<std::ptrdiff_t>(deadParticles));
        batches_.erase(batches_.begin(), batches_.begin() + static_cast<std::ptrdiff_t>(deadBatches));
        return;
    }
    // Each by its own lifetime, keeping the order of the living; most steps find no one to drop.
    std::size_t kept = 0;
    std::size_t read = 0;
    for (Batch& batch : batches_) {
        int living = 0;
        for (int i = 0; i < batch.count; ++i, ++read) {
            if (batch.age >= particles_[read].lifetime) continue;
            if (kept != read) particles_[kept] = particles_[read];
            ++kept;
            ++living;
        }
        batch.count = living;
    }
    if (kept == read) return;
    particles_.resize(kept);
    std::erase_if(batches_, [](const Batch& batch) { return batch.count == 0; });
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    if (particles_.empty() && !emitting_) {
        playing_ = false;
        return;
    }
    for (Batch& batch : batches_) batch.age += dt;
    RemoveDead();
    if (particles_.empty()) mixedLifetimes_ = false;
    unmovedTime_ = particles_.empty() ? 0.0f : unmovedTime_ + dt;

    if (emitting_) {
        emitDebt_ += emissionRate * std::min(dt, duration - cycleTime_);
        const int due = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(due);
        Emit(due);
        cycleTime_ += dt;
        if (cycleTime_ >= duration) {
            if (loop) {
                cycleTime_ -= duration;
                Emit(burstCount);
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace gy
