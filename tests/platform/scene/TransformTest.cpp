/*
 * Checks the geometry of the transform hierarchy and the bookkeeping that lets world values be
 * kept between reads. Simple cases compare against hand-worked positions with a small tolerance.
 * The cached values are tested harder: a hierarchy that was read between changes must match, bit
 * for bit, an identical one that was not. Watchers and change stamps are covered alongside,
 * because reading a transform is what makes its watchers ready to be told again. Searching,
 * sibling order and the refusal of parent loops come last.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

// Compares with a tolerance, since rotations through sines and cosines do not give round numbers
// exactly.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

using TransformTest = test::EngineTest;

TEST_F(TransformTest, WorldPoseComesFromTheParentChain) {
    Transform& parent = GameObject::Create("p")->transform();
    parent.SetPosition({10, 0, 0});
    // A quarter turn about y carries the child's z axis onto world x. Local (0,0,1), doubled by
    // the scale, becomes an offset of (2,0,0) from (10,0,0), hence (12,0,0) below.
    parent.SetRotation(Quat::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = GameObject::Create("c", &parent)->transform();
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), Vec3::right());
    ExpectNear(child.lossyScale(), {2, 2, 2});
    child.SetPosition({10, 0, 4});
    // The way back: world offset (0,0,4) turns into (-4,0,0) in the parent's axes, and dividing by
    // the scale of 2 gives (-2,0,0).
    ExpectNear(child.localPosition(), {-2, 0, 0});
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPose) {
    Transform& a = GameObject::Create("a")->transform();
    a.SetPosition({5, 0, 0});
    Transform& item = GameObject::Create("item")->transform();
    item.SetPosition({1, 1, 1});

    // With true the world position is kept and the local one is worked out anew: 1 - 5 = -4 on x.
    item.SetParent(&a, true);
    ExpectNear(item.position(), {1, 1, 1});
    ExpectNear(item.localPosition(), {-4, 1, 1});

    item.SetParent(nullptr);
    item.SetLocalPosition({1, 1, 1});
    // With false the local values are kept and the world position moves: 5 + 1 = 6 on x.
    item.SetParent(&a, false);
    ExpectNear(item.position(), {6, 1, 1});
}

// Three levels with a pose at each, and a second root to move things under.
struct Chain {
    Transform* top;
    Transform* middle;
    Transform* leaf;
    Transform* other;
};

// Gives the same numbers on each call, so two chains can be compared bit for bit. Turns combined
// with uneven scales make a wrong order of operations visible in the result.
Chain MakeChain() {
    Chain c{};
    c.top = &GameObject::Create("top")->transform();
    c.top->SetLocalPosition({3, 1, -2});
    c.top->SetLocalRotation(Quat::Euler(10, 70, 5));
    c.top->SetLocalScale({2, 1.5f, 0.5f});
    c.middle = &GameObject::Create("middle", c.top)->transform();
    c.middle->SetLocalPosition({0.3f, 4, 1.7f});
    c.middle->SetLocalRotation(Quat::Euler(33, -20, 80));
    c.leaf = &GameObject::Create("leaf", c.middle)->transform();
    c.leaf->SetLocalPosition({1.1f, -0.4f, 2.9f});
    c.leaf->SetLocalRotation(Quat::Euler(-5, 140, 12));
    c.leaf->SetLocalScale({0.7f, 0.7f, 1.3f});
    c.other = &GameObject::Create("other")->transform();
    c.other->SetLocalPosition({-8, 0, 6});
    c.other->SetLocalRotation(Quat::Euler(0, -45, 0));
    return c;
}

struct WorldPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    Mat4 matrix;
    Vec3 forward;
};

// Asks for all the world values at once, which also brings the transform's kept values up to date.
// Some callers use it for that effect alone.
WorldPose Read(const Transform& t) {
    return {t.position(), t.rotation(), t.lossyScale(), t.localToWorldMatrix(), t.forward()};
}

// Exact on purpose. The matrix is compared as raw bytes, so even 0 and -0 would count as
// different.
void ExpectSameBits(const WorldPose& a, const WorldPose& b) {
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.rotation, b.rotation);
    EXPECT_EQ(a.scale, b.scale);
    EXPECT_EQ(0, std::memcmp(a.matrix.m, b.matrix.m, sizeof a.matrix.m));
    EXPECT_EQ(a.forward, b.forward);
}

// World values are kept between reads; after any change up the chain they must be exactly what a hierarchy
// never read before gives, down to the last bit, and the change stamps must have moved.
// Counts what a transform tells it.
struct Listener : TransformWatcher {
    int told = 0;
    void TransformMayHaveChanged() override { ++told; }
};

TEST_F(TransformTest, KeptWorldPoseFollowsEveryChangeUpTheChain) {
    struct Case {
        const char* name;
        // Called with step 1 and then step 2. Most cases feed the step into the numbers, so that
        // the second change differs from the first and a value left over from it would show.
        std::function<void(const Chain&, int step)> change;
    };
    const Case cases[] = {
        {"top moves", [](const Chain& c, int step) { c.top->SetLocalPosition({1.0f * step, 2, 3}); }},
        {"middle turns", [](const Chain& c, int step) { c.middle->Rotate({0, 17.0f * step, 3}); }},
        {"top rescales", [](const Chain& c, int step) { c.top->SetLocalScale({1, 0.5f * step, 3}); }},
        {"leaf moves in world", [](const Chain& c, int step) { c.leaf->SetPosition({-1, 2.5f * step, 4}); }},
        {"leaf moves, then top turns",
         [](const Chain& c, int step) {
             // The leaf is made stale by its own change first, then by one higher up while it is
             // still stale.
             if (step == 1) c.leaf->SetLocalPosition({0.5f, 2, -1});
             else c.top->SetLocalRotation(Quat::Euler(0, 25, 40));
         }},
        {"leaf moves and turns in world at once",
         [](const Chain& c, int step) {
             c.leaf->SetPositionAndRotation({-1, 2.5f * step, 4}, Quat::Euler(20, 30.0f * step, -10));
         }},
        {"middle changes parent",
         [](const Chain& c, int step) { c.middle->SetParent(step == 1 ? c.other : c.top, step == 1); }},
        {"leaf leaves and comes back",
         [](const Chain& c, int step) { c.leaf->SetParent(step == 1 ? nullptr : c.other, false); }},
        {"other moves under top", [](const Chain& c, int step) {
             // In step 1 this makes two changes in a row, the move under a new parent and that
             // parent's turn, and the watcher must still be told just once.
             if (step == 1) c.middle->SetParent(c.other);
             c.other->SetLocalRotation(Quat::Euler(5, 20.0f * step, 0));
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Chain read = MakeChain();
        const Transform::ChangeStamps before = read.leaf->changeStamps();
        (void)Read(*read.leaf);
        Listener listener;
        // The leaf has just been read, so the next change up the chain is news to the watcher.
        read.leaf->AddWatcher(listener);
        test.change(read, 1);
        EXPECT_EQ(listener.told, 1) << "a watcher hears of the first change";
        (void)Read(*read.middle);  // the chain read halfway: the leaf's values are stale, the middle's fresh
        test.change(read, 2);
        EXPECT_EQ(listener.told, 1) << "and of no other until the leaf's stamps are read";
        read.leaf->RemoveWatcher(listener);
        // Read after the watcher is removed. Two changes have been made by now, so the pose stamp
        // must lie above the one taken at the start.
        const Transform::ChangeStamps after = read.leaf->changeStamps();
        EXPECT_GT(after.pose, before.pose);
        const WorldPose kept = Read(*read.leaf);
        EXPECT_EQ(read.leaf->changeStamps().pose, after.pose) << "reading moves no stamp";

        // The reference chain gets the same two changes with no reads between them, so no kept
        // value can have influenced it.
        const Chain fresh = MakeChain();
        test.change(fresh, 1);
        test.change(fresh, 2);
        ExpectSameBits(kept, Read(*fresh.leaf));
        ExpectSameBits(Read(*read.middle), Read(*fresh.middle));
        for (const Chain* c : {&read, &fresh}) {
            // Whatever the case did, middle and leaf now hang under one of these two roots and go
            // with them.
            for (Transform* t : {c->top, c->other}) Destroy(&t->gameObject());
        }
        // Destruction waits for the end of a frame, so one is run here to clear both chains before
        // the next case.
        Frames(1);
    }
}

TEST_F(TransformTest, PositionAndRotationTogetherGiveTheLocalValuesOfSettingEachInTurn) {
    const Vec3 position{-1.3f, 2.7f, 4.1f};
    const Quat rotation = Quat::Euler(20, 130, -10);
    for (bool underTheChain : {false, true}) {
        SCOPED_TRACE(underTheChain ? "leaf of a turned, unevenly scaled chain" : "top level");
        const Chain inTurn = MakeChain();
        const Chain together = MakeChain();
        Transform& a = underTheChain ? *inTurn.leaf : *inTurn.top;
        Transform& b = underTheChain ? *together.leaf : *together.top;
        // Position first, then rotation: the combined call must match this order to the bit, in
        // the local values as well as the world ones.
        a.SetPosition(position);
        a.SetRotation(rotation);
        b.SetPositionAndRotation(position, rotation);
        const Vec3 pa = a.localPosition(), pb = b.localPosition();
        const Quat ra = a.localRotation(), rb = b.localRotation();
        EXPECT_EQ(0, std::memcmp(&pa, &pb, sizeof pa));
        EXPECT_EQ(0, std::memcmp(&ra, &rb, sizeof ra));
        ExpectSameBits(Read(a), Read(b));
        for (const Chain* c : {&inTurn, &together}) {
            for (Transform* t : {c->top, c->other}) Destroy(&t->gameObject());
        }
        Frames(1);
    }
}

TEST_F(TransformTest, WatchersHearAgainAfterEachReadAndNotOnceRemoved) {
    Transform& parent = GameObject::Create("p")->transform();
    Transform& child = GameObject::Create("c", &parent)->transform();
    parent.SetPosition({1, 0, 0});  // stale when watched: watching reads it, so the next change is heard
    Listener first, second;
    child.AddWatcher(first);
    child.AddWatcher(second);
    parent.SetPosition({2, 0, 0});
    EXPECT_EQ(first.told, 1);
    (void)child.position();
    // The read just above made the watchers ready again, so this change to the child itself is
    // heard as the second one.
    child.SetLocalScale({2, 2, 2});
    EXPECT_EQ(first.told, 2);
    child.RemoveWatcher(first);
    (void)child.changeStamps();
    parent.SetPosition({3, 0, 0});
    EXPECT_EQ(first.told, 2);
    // The listener that stayed heard all three changes. Reading the stamps was enough to make it
    // ready for the last one, just as reading the position was before.
    EXPECT_EQ(second.told, 3);
    // The listener is a local variable while the child stays in the engine after this body ends,
    // so it must be taken off first.
    child.RemoveWatcher(second);
}

TEST_F(TransformTest, SiblingsFindAndDeepSearch) {
    Transform& root = GameObject::Create("root")->transform();
    GameObject* first = GameObject::Create("first", &root);
    GameObject::Create("second", &root);
    GameObject* hidden = GameObject::Create("hidden", &first->transform());
    GameObject::Create("leaf", &hidden->transform());
    hidden->SetActive(false);

    EXPECT_EQ(first->transform().GetSiblingIndex(), 0);
    first->transform().SetAsLastSibling();
    EXPECT_EQ(root.GetChild(0)->gameObject().name(), "second");
    // A path with slashes goes down one level per name, and passes through the inactive object on
    // its way.
    EXPECT_EQ(root.Find("first/hidden/leaf")->gameObject().name(), "leaf");
    EXPECT_EQ(root.Find("leaf"), nullptr) << "Find looks at direct children only";
    ASSERT_NE(root.FindDeep("leaf"), nullptr) << "deep search includes inactive objects";
    EXPECT_FALSE(root.FindDeep("leaf")->gameObject().activeInHierarchy());
}

TEST_F(TransformTest, RefusesToParentUnderOwnDescendant) {
    Transform& a = GameObject::Create("a")->transform();
    Transform& b = GameObject::Create("b", &a)->transform();
    LogCapture capture;
    a.SetParent(&b);
    // The request is logged and dropped, leaving both parents as they were. Accepting it would
    // make a loop that a walk up the parents never leaves.
    EXPECT_TRUE(capture.Contains("own descendant"));
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

}  // namespace
}  // namespace gy
