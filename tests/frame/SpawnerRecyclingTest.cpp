/*
 * Checks how ObjectSpawner reuses objects that were handed back with Recycle. The fixture
 * registers BuildBox as the template "Box" and gives a spawner one pool that maps the key "Item"
 * to it. The tests then spawn a box, alter or reshape it, recycle it and look at what the next
 * Spawn returns. A Ref taken before recycling tells whether the old life has ended, and Sticker's
 * recycledTimes tells a reused copy from a newly built one.
 */
#include <gtest/gtest.h>

#include "frame/IRecyclable.h"
#include "frame/ObjectSpawner.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TransformTweens.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

// State of its own that play changes and the template does not show.
class Sticker : public Component, public IRecyclable {
public:
    int stuck = 0;
    // Never reset, unlike stuck, so it separates a reused box (1 after one recycling) from a new
    // one (0).
    int recycledTimes = 0;
    void OnRecycled() override {
        stuck = 0;
        ++recycledTimes;
    }
};

// A box with a lid that starts closed (inactive), tilted and small, and a sticker on the box.
GameObject* BuildBox(Transform* parent) {
    GameObject* box = GameObject::Create("Box", parent);
    box->AddComponent<Sticker>();
    GameObject* lid = GameObject::Create("Lid", &box->transform());
    lid->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    lid->transform().SetLocalRotation(Quat::Euler(0.0f, 30.0f, 0.0f));
    lid->transform().SetLocalScale(Vec3::one() * 0.5f);
    lid->SetLayer(3);
    // The lid differs from a plain new object in position, rotation, scale, layer and active
    // state, so a reset to general defaults instead of the template's values would show.
    lid->SetActive(false);
    return box;
}

class SpawnerRecyclingTest : public test::EngineTest {
protected:
    SpawnerRecyclingTest() {
        engine().templates().Register("Box", BuildBox);
        engine().BeginBuildBatch();
        spawner = GameObject::Create("Spawner")->AddComponent<ObjectSpawner>();
        // Pools is filled inside the build batch, so the spawner has its pool list by the time the
        // batch ends.
        spawner->Pools = {{"Item", "Box"}};
        engine().EndBuildBatch();
    }
    // Dereferences the result of Find at once, so the box must still have a child named "Lid".
    static Transform& Lid(GameObject& box) { return *box.transform().Find("Lid"); }

    ObjectSpawner* spawner = nullptr;
};

TEST_F(SpawnerRecyclingTest, ARecycledObjectComesBackAsItsTemplateMadeItWithANewIdentity) {
    GameObject* box = spawner->Spawn("Item", Vec3(1, 0, 0));
    ASSERT_NE(box, nullptr);
    // The raw pointer stays usable across recycling while this Ref goes null, which is how the
    // test separates the object from its old life.
    const Ref<GameObject> oldLife = box;
    const int oldId = box->GetInstanceID();
    // Play changes the tree: the lid opens and moves, the box shrinks under a tween, the sticker is used.
    Transform& lid = Lid(*box);
    lid.gameObject().SetActive(true);
    lid.SetLocalPosition({5.0f, 5.0f, 5.0f});
    lid.gameObject().SetLayer(0);
    box->GetComponent<Sticker>()->stuck = 7;
    box->GetComponent<Sticker>()->SetEnabled(false);
    // Both tweens last 10 s and have run for three frames when the box is recycled, so they are
    // far from finished and would go on changing the scales if they survived.
    TweenScale(box->transform(), Vec3::zero(), 10.0f);
    TweenScale(lid, Vec3::one() * 9.0f, 10.0f);
    Frames(3);

    ObjectSpawner::Recycle(box);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(oldLife.get(), nullptr);

    GameObject* again = spawner->Spawn("Item", Vec3(2, 0, 0));
    // The same address must come back, otherwise the checks below would look at a new copy and
    // prove nothing about resetting.
    ASSERT_EQ(again, box);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_NE(again->GetInstanceID(), oldId);
    EXPECT_EQ(oldLife.get(), nullptr);
    EXPECT_EQ(again->transform().parent(), &spawner->transform());
    EXPECT_EQ(again->transform().position(), Vec3(2, 0, 0));
    auto* sticker = again->GetComponent<Sticker>();
    EXPECT_TRUE(sticker->enabled());
    EXPECT_EQ(sticker->stuck, 0);
    EXPECT_EQ(sticker->recycledTimes, 1);
    Transform& newLid = Lid(*again);
    EXPECT_FALSE(newLid.gameObject().activeSelf());
    EXPECT_EQ(newLid.gameObject().layer(), 3);
    EXPECT_EQ(newLid.localPosition(), Vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(newLid.localScale(), Vec3::one() * 0.5f);
    // The old life's tweens are gone: they no longer shrink the box or grow its lid.
    Frames(10);
    EXPECT_EQ(again->transform().localScale(), Vec3::one());
    EXPECT_EQ(newLid.localScale(), Vec3::one() * 0.5f);

    // With no used one waiting, a new copy is made.
    GameObject* fresh = spawner->Spawn("Item", Vec3::zero());
    EXPECT_NE(fresh, again);
    EXPECT_EQ(fresh->GetComponent<Sticker>()->recycledTimes, 0);
}

TEST_F(SpawnerRecyclingTest, WhatTheSpawnerDidNotMakeIsDestroyed) {
    // Held as a Ref because a raw pointer could not be tested once the object is destroyed.
    const Ref<GameObject> stranger = GameObject::Create("Stranger");
    ObjectSpawner::Recycle(stranger.get());
    Frames(1);
    EXPECT_EQ(stranger.get(), nullptr);
    EXPECT_EQ(spawner->transform().childCount(), 0);
}

TEST_F(SpawnerRecyclingTest, AUsedTreeThatChangedShapeIsReplacedByANewCopy) {
    GameObject* box = spawner->Spawn("Item", Vec3::zero());
    GameObject::Create("Extra", &box->transform());
    const Ref<GameObject> changed = box;
    ObjectSpawner::Recycle(box);
    // Capturing starts after Recycle, so the single error line comes from the Spawn that finds the
    // extra child.
    LogCapture log;
    GameObject* next = spawner->Spawn("Item", Vec3::zero());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    Frames(1);
    EXPECT_EQ(changed.get(), nullptr);
    ASSERT_NE(next, nullptr);
    // One child means the lid alone, without "Extra".
    EXPECT_EQ(next->transform().childCount(), 1);
    EXPECT_EQ(next->GetComponent<Sticker>()->recycledTimes, 0);
}

}  // namespace
}  // namespace gy
