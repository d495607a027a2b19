/*
 * Checks a pooler that hands out particle effects by tag and switches the finished ones off at
 * timed checks. The fixture registers one short effect template and builds two pools from it; the
 * tests then spawn by tag and step the clock around the first check.
 */
#include "frame/ParticlePooler.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

class ParticlePoolerTest : public test::EngineTest {
protected:
    ParticlePoolerTest() {
        engine().templates().Register("Blast", [](Transform* parent) {
            GameObject* go = GameObject::Create("Blast", parent);
            auto* system = go->AddComponent<ParticleSystem>();
            system->duration = 0.3f;
            system->startLifetime = 0.2f;
            return go;
        });
        engine().BeginBuildBatch();
        pooler = GameObject::Create("Particles")->AddComponent<ParticlePooler>();
        // Both tags use the same template, so a different outcome does not come from the effect
        // itself. The last value says whether the pool deactivates its stopped effects.
        pooler->Pools = {{"DollarbillBlast", "Blast", 2, true}, {"playerspeed", "Blast", 1, false}};
        engine().EndBuildBatch();
    }
    ParticlePooler* pooler;
};

TEST_F(ParticlePoolerTest, AutoDeactivatedEffectsSwitchOffAtTheFirstCheckAfterTheyStop) {
    GameObject* blast = pooler->Spawn("DollarbillBlast", Vec3::zero());
    GameObject* speed = pooler->Spawn("playerspeed", Vec3::zero());
    ASSERT_NE(blast, nullptr);
    EXPECT_TRUE(blast->GetComponent<ParticleSystem>()->isPlaying());
    Advance(0.45f);
    EXPECT_TRUE(blast->activeSelf());  // stopped by now, but the first check is at 0.5 s
    // 0.45 + 0.1 = 0.55 s, just past the check at 0.5 s.
    Advance(0.1f);
    EXPECT_FALSE(blast->activeSelf());
    EXPECT_TRUE(speed->activeSelf());  // its pool does not deactivate
}

TEST_F(ParticlePoolerTest, AnUnknownTagGivesNothingWithALogLine) {
    LogCapture log;
    EXPECT_EQ(pooler->Spawn("MetalExplosion", Vec3::zero()), nullptr);
    EXPECT_TRUE(log.Contains("\"MetalExplosion\" tag doesn't exist!"));
}

}  // namespace
}  // namespace gy
