#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

using TransformTest = test::EngineTest;

TEST_F(TransformTest, WorldPoseComesFromTheParentChain) {
    Transform& parent = GameObject::Create("p")->transform();
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Quat::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = GameObject::Create("c", &parent)->transform();
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), Vec3::right());
    ExpectNear(child.lossyScale(), {2, 2, 2});
    child.SetPosition({10, 0, 4});
    ExpectNear(child.localPosition(), {-2, 0, 0});
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPose) {
    Transform& a = GameObject::Create("a")->transform();
    a.SetPosition({5, 0, 0});
    Transform& item = GameObject::Create("item")->transform();
    item.SetPosition({1, 1, 1});

    item.SetParent(&a, true);
    ExpectNear(item.position(), {1, 1, 1});
    ExpectNear(item.localPosition(), {-4, 1, 1});

    item.SetParent(nullptr);
    item.SetLocalPosition({1, 1, 1});
    item.SetParent(&a, false);
    ExpectNear(item.position(), {6, 1, 1});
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
    EXPECT_TRUE(capture.Contains("own descendant"));
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

}  // namespace
}  // namespace gy
