#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"

namespace gy::test {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystemTest() {
        GameObject* go = GameObject::Create("Blast");
        go->transform().SetPosition({0, 1, 0});
        blast = go->AddComponent<ParticleSystem>();
        blast->burstCount = 12;
        blast->startLifetime = 0.5f;
        blast->duration = 0.2f;
    }
    ParticleSystem* blast;
};

TEST_F(ParticleSystemTest, ABurstLivesItsLifetimeThenTheSystemStops) {
    EXPECT_FALSE(blast->isPlaying());
    blast->Play();
    EXPECT_TRUE(blast->isPlaying());
    EXPECT_EQ(blast->particleCount(), 12);
    Advance(0.3f);
    EXPECT_EQ(blast->particleCount(), 12);
    EXPECT_FALSE(blast->isEmitting()) << "the cycle is over";
    EXPECT_TRUE(blast->isPlaying()) << "while its particles live";
    Advance(0.25f);
    EXPECT_EQ(blast->particleCount(), 0);
    EXPECT_FALSE(blast->isPlaying());
}

TEST_F(ParticleSystemTest, EachParticleDiesAtItsOwnLifetimeWhenTheLifetimeChangesMidPlay) {
    blast->burstCount = 2;
    blast->startLifetime = 1.0f;
    blast->Play();  // two that live 1 s
    Advance(0.1f);
    blast->startLifetime = 0.2f;
    blast->Play();  // two more, younger but shorter-lived, behind them
    Advance(0.3f);
    EXPECT_EQ(blast->particleCount(), 2) << "the young short-lived ones are gone, the old ones not";
    for (const Particle& p : blast->particles()) EXPECT_FLOAT_EQ(p.lifetime, 1.0f);
    blast->startLifetime = 1.0f;
    blast->Play();
    Advance(0.7f);
    EXPECT_EQ(blast->particleCount(), 2) << "the first pair has ended, the last not";
}

TEST_F(ParticleSystemTest, AStoppedSystemRestsAndEachPlayWakesItToLiveAndEndAgain) {
    for (int burst = 0; burst < 2; ++burst) {
        Advance(0.1f);
        EXPECT_TRUE(blast->updateResting()) << "stopped and empty, burst " << burst;
        blast->Play();
        Advance(0.6f);
        EXPECT_EQ(blast->particleCount(), 0) << "burst " << burst;
        EXPECT_FALSE(blast->isPlaying()) << "a pool takes it back only once this reads false";
    }
}

TEST_F(ParticleSystemTest, ParticlesLeaveAlongUpWithinTheConeAndFallAndFade) {
    blast->spreadAngle = 20.0f;
    blast->startSpeed = 4.0f;
    blast->gravity = 10.0f;
    blast->Play();
    for (const Particle& p : blast->particles()) {
        EXPECT_NEAR(p.velocity.magnitude(), 4.0f, 1e-4f);
        EXPECT_GE(p.velocity.y, 4.0f * std::cos(20.0f * Mathf::Deg2Rad) - 1e-4f);
    }
    const float firstVy = blast->particles()[0].velocity.y;
    blast->Simulate(0.25f);
    EXPECT_NEAR(blast->particles()[0].velocity.y, firstVy - 2.5f, 1e-4f);
    EXPECT_GT(blast->particles()[0].position.y, 1.0f);
    EXPECT_NEAR(blast->particles()[0].color.a, 0.5f, 1e-4f);
}

// Particles are moved only when read: however rarely that is, each stands where its own flight since its
// birth puts it (for constant gravity: born at p0 with v0, p = p0 + v t + g t² / 2 up, in terms of its v now).
TEST_F(ParticleSystemTest, ParticlesStandWhereTheirFlightPutsThemHoweverRarelyTheyAreRead) {
    blast->loop = true;
    blast->emissionRate = 40.0f;
    blast->startLifetime = 2.0f;
    blast->gravity = 10.0f;
    for (const bool readEveryFrame : {true, false}) {
        blast->Stop(true);
        blast->Play();
        for (int frame = 0; frame < 30; ++frame) {
            Frames(1);
            if (readEveryFrame) (void)blast->particles();
        }
        ASSERT_GT(blast->particleCount(), 20) << "the burst and those emitted since";
        for (const Particle& p : blast->particles()) {
            const Vec3 expected =
                Vec3(0, 1, 0) + p.velocity * p.age + Vec3(0.0f, 0.5f * blast->gravity * p.age * p.age, 0.0f);
            EXPECT_NEAR(Vec3::Distance(p.position, expected), 0.0f, 1e-3f) << "read every frame: " << readEveryFrame;
            EXPECT_NEAR(p.color.a, 1.0f - p.age / p.lifetime, 1e-5f);
        }
    }
}

// Each particle's age is the very sum of the steps it lived through, to the bit, whatever was born around it.
TEST_F(ParticleSystemTest, EachParticleIsAsOldAsTheStepsSinceItsBirth) {
    blast->burstCount = 3;
    blast->Play();
    blast->Simulate(0.01f);
    blast->Simulate(0.013f);
    blast->Play();  // a second burst, then a third straight after it: born together
    blast->Play();
    blast->Simulate(0.017f);
    float older = 0.0f;
    for (float step : {0.01f, 0.013f, 0.017f}) older += step;
    const float younger = 0.0f + 0.017f;
    const std::vector<Particle>& particles = blast->particles();
    ASSERT_EQ(particles.size(), 9u);
    for (std::size_t i = 0; i < particles.size(); ++i) EXPECT_EQ(particles[i].age, i < 3 ? older : younger) << i;
    blast->Simulate(0.47f);  // past the first burst's half second, short of the others'
    EXPECT_EQ(blast->particleCount(), 6);
}

TEST_F(ParticleSystemTest, ALoopBurstsEveryCycleAndRateEmitsBetween) {
    blast->loop = true;
    blast->burstCount = 5;
    blast->emissionRate = 50.0f;
    blast->startLifetime = 10.0f;
    blast->Play();
    Advance(1.0f);  // five cycles: 5 bursts of 5, and 50 from the rate
    EXPECT_NEAR(blast->particleCount(), 5 + 5 * 5 + 50, 2);
    EXPECT_TRUE(blast->isEmitting());

    blast->Stop();
    EXPECT_FALSE(blast->isPlaying());
    const int left = blast->particleCount();
    Frames(1);
    EXPECT_EQ(blast->particleCount(), left) << "stopping keeps live particles";
    blast->Stop(true);
    EXPECT_EQ(blast->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWithTheObjectAndMaxParticlesCaps) {
    GameObject* go = GameObject::Create("Smoke");
    auto* smoke = go->AddComponent<ParticleSystem>();
    smoke->playOnAwake = true;
    smoke->burstCount = 1000;
    smoke->maxParticles = 64;
    Frames(1);
    EXPECT_TRUE(smoke->isPlaying());
    EXPECT_EQ(smoke->particleCount(), 64);
}

}  // namespace
}  // namespace gy::test
