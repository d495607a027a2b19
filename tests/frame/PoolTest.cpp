/*
 * Contrasts two ways of getting objects by tag: a pooler that creates a fixed number up front and
 * reuses them in turn, and a spawner that creates a new one per call. Both build from templates
 * the fixture registers and keep what they create as children, so the child count shows whether
 * anything was added. For a tag they do not know, both return null.
 */
#include <gtest/gtest.h>

#include "frame/ObjectPooler.h"
#include "frame/ObjectSpawner.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

class PoolTest : public test::EngineTest {
protected:
    PoolTest() {
        // The objects carry the name of their template, which lets a test tell from name() which
        // pool an object came from.
        engine().templates().Register("Coin", [](Transform* parent) { return GameObject::Create("Coin", parent); });
        engine().templates().Register("Box", [](Transform* parent) { return GameObject::Create("Box", parent); });
    }
};

TEST_F(PoolTest, APoolOfThreeHandsOutItsOldestObjectAgainMovedToTheNewPlace) {
    engine().BeginBuildBatch();
    auto* pooler = GameObject::Create("Pooler")->AddComponent<ObjectPooler>();
    // Tag, template and size. The list is filled in before the batch ends.
    pooler->Pools = {{"WorldMoney1", "Coin", 3}};
    engine().EndBuildBatch();
    ASSERT_EQ(ObjectPooler::Instance(), pooler);
    // The three objects exist before the first spawn and wait inactive.
    EXPECT_EQ(pooler->transform().childCount(), 3);
    EXPECT_FALSE(pooler->transform().GetChild(0)->gameObject().activeSelf());

    GameObject* first = pooler->Spawn("WorldMoney1", Vec3(1, 0, 0));
    GameObject* second = pooler->Spawn("WorldMoney1", Vec3(2, 0, 0));
    GameObject* third = pooler->Spawn("WorldMoney1", Vec3(3, 0, 0));
    GameObject* fourth = pooler->Spawn("WorldMoney1", Vec3(4, 0, 0));
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    // The fourth call comes round to the first object although it is still in use; a caller must
    // not count on keeping a spawned object.
    EXPECT_EQ(fourth, first);
    EXPECT_TRUE(fourth->activeSelf());
    EXPECT_EQ(fourth->transform().position(), Vec3(4, 0, 0));
    EXPECT_EQ(pooler->transform().childCount(), 3);
    EXPECT_EQ(pooler->Spawn("Unknown", Vec3::zero()), nullptr);
}

TEST_F(PoolTest, ADuplicateTagKeepsTheFirstPoolAndWarns) {
    auto* pooler = GameObject::Create("Pooler")->AddComponent<ObjectPooler>();
    pooler->AddToPool("MoneyIcon", "Coin", 2);
    LogCapture log;
    pooler->AddToPool("MoneyIcon", "Box", 5);
    // The capture began after the first AddToPool, so this one line belongs to the duplicate.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, "Pooler: \"MoneyIcon\" Tag has already exists! Skipped.");
    // Two children named Coin show that none of the five Box objects was made.
    EXPECT_EQ(pooler->transform().childCount(), 2);
    EXPECT_EQ(pooler->Spawn("MoneyIcon", Vec3::zero())->name(), "Coin");
}

TEST_F(PoolTest, ParentedSpawnsTakeTheParentsForward) {
    auto* pooler = GameObject::Create("Pooler")->AddComponent<ObjectPooler>();
    pooler->AddToPool("Coin", "Coin", 1);
    GameObject* holder = GameObject::Create("Holder");
    holder->transform().SetPosition(Vec3(5, 0, 5));
    // A yaw of 90 degrees turns forward from +z to +x, which is Vec3::right().
    holder->transform().SetRotation(Quat::Euler(0, 90, 0));

    GameObject* local = pooler->Spawn("Coin", &holder->transform());
    EXPECT_EQ(local->transform().parent(), &holder->transform());
    EXPECT_NEAR(Vec3::Distance(local->transform().position(), Vec3(5, 0, 5)), 0.0f, 1e-4f);
    EXPECT_NEAR(Vec3::Distance(local->transform().forward(), Vec3::right()), 0.0f, 1e-4f);

    // The pool holds one object, so this call reuses it. The position is taken in world space: it
    // stays (1, 2, 3) and is not offset by the holder at (5, 0, 5).
    GameObject* placed = pooler->Spawn("Coin", Vec3(1, 2, 3), &holder->transform());
    EXPECT_NEAR(Vec3::Distance(placed->transform().position(), Vec3(1, 2, 3)), 0.0f, 1e-4f);
    EXPECT_NEAR(Vec3::Distance(placed->transform().forward(), Vec3::right()), 0.0f, 1e-4f);
}

TEST_F(PoolTest, TheSpawnerMakesAFreshCopyEveryTime) {
    engine().BeginBuildBatch();
    auto* spawner = GameObject::Create("Spawner")->AddComponent<ObjectSpawner>();
    spawner->Pools = {{"ResourceItem", "Box"}};
    engine().EndBuildBatch();
    GameObject* a = spawner->Spawn("ResourceItem", Vec3(1, 0, 0));
    GameObject* b = spawner->Spawn("ResourceItem", Vec3(2, 0, 0), Quat::identity());
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    // One child for each of the two successful spawns, as nothing is created in advance.
    EXPECT_EQ(spawner->transform().childCount(), 2);
    EXPECT_EQ(spawner->Spawn("Unknown", Vec3::zero()), nullptr);
}

}  // namespace
}  // namespace gy
