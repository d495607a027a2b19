/*
 * Tests the gates and the obstacle a runner's line passes: adding and multiplying cars, raising
 * their level, turning them into stored boxes and knocking them off. Some tests call
 * GoThroughTheGate directly, with a car or with null for the vehicle; others drive the line into
 * the trigger, which also shows how repeated contacts are handled. The gates act on the shared
 * stack, so the car count is the usual result. Time must be advanced before reading it where cars
 * are added over time, and before reading the container, because boxes travel along a band first.
 */
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "runner/AdderGate.h"
#include "runner/CarDropGate.h"
#include "runner/CarDropGateAnimator.h"
#include "runner/MultiplierGate.h"
#include "runner/RunnerScene.h"
#include "runner/RunnerStationaryObstacle.h"
#include "runner/UpgradeGate.h"

namespace gy::test {
namespace {

class GateTest : public RunnerTest {
protected:
    // The limits and texts are filled in before the build batch ends, because the amount is
    // already drawn and the labels written when the tests look at the returned gate. Equal limits
    // give a fixed amount.
    AdderGate* MakeAdder(float z, int min, int max) {
        engine().BeginBuildBatch();
        auto* gate = MakeGate<AdderGate>(z);
        gate->minAddAmount = min;
        gate->maxAddAmount = max;
        gate->amountText =
            GameObject::CreateWith<RectTransform>("Amount", &gate->transform())->AddComponent<Text>();
        // The price hangs under an inactive parent, so it stays hidden until the gate sends it
        // flying.
        GameObject* flyer = GameObject::CreateWith<RectTransform>("Flyer", &gate->transform());
        flyer->SetActive(false);
        gate->flyingPriceText =
            GameObject::CreateWith<RectTransform>("Price", &flyer->transform())->AddComponent<Text>();
        engine().EndBuildBatch();
        return gate;
    }

    CarDropGate* MakeDropGate(float z, DropGateSide side) {
        auto* gate = MakeGate<CarDropGate>(z);
        gate->_side = side;
        gate->SetDropZone(dropZone_);
        return gate;
    }

    // Adds up both sides, for tests where it does not matter which side a box ends on.
    int StoredBoxes() const {
        return static_cast<int>(container_->leftItems.size() + container_->rightItems.size());
    }
};

struct Multiply {
    int cars;
    int factor;
    int after;
};

class MultiplierGateTest : public RunnerTest, public ::testing::WithParamInterface<Multiply> {};

// The gate adds what is missing to count times factor: 3 cars and factor 2 need 3 more. An empty
// line stays empty, since 0 * 2 is 0, and factor 1 adds nothing. The second of waiting lets the
// new cars arrive.
TEST_P(MultiplierGateTest, TheLineGrowsToCountTimesFactor) {
    const Multiply c = GetParam();
    CollectCars(c.cars);
    auto* gate = MakeGate<MultiplierGate>(0.0f);
    gate->amount = c.factor;
    gate->GoThroughTheGate(nullptr);
    Advance(1.0f);
    EXPECT_EQ(stack_->CarCount(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, MultiplierGateTest,
                         ::testing::Values(Multiply{0, 2, 0}, Multiply{3, 2, 6}, Multiply{2, 3, 6},
                                           Multiply{4, 1, 4}));

// The vehicle and three cars run through one trigger. If each contact multiplied, the line would
// pass 6, so the gate switches its collider off after the first.
TEST_F(GateTest, ALineDrivingThroughAMultiplierCountsOnlyTheFirstPass) {
    CollectCars(3);
    auto* gate = MakeGate<MultiplierGate>(kStart.z + 5.0f);
    gate->amount = 2;
    Drive(2.0f);
    Advance(1.0f);
    EXPECT_EQ(stack_->CarCount(), 6);
    EXPECT_FALSE(gate->gateCollider->enabled());
}

TEST_F(GateTest, AnAdderShowsItsDrawnAmountAndAddsItOnceThenSinks) {
    AdderGate* gate = MakeAdder(kStart.z + 5.0f, 2, 4);
    ASSERT_GE(gate->amount, 2);
    ASSERT_LE(gate->amount, 4);
    const std::string label = "+" + std::to_string(gate->amount);
    EXPECT_EQ(gate->amountText->text, label);
    EXPECT_EQ(gate->flyingPriceText->text, label);
    // A Ref turns false once its object is destroyed, which a plain pointer could not tell. It is
    // taken now, while the text still exists.
    Ref<Text> price(gate->flyingPriceText);

    CollectCars(1);
    Drive(1.5f);
    Advance(0.5f);
    EXPECT_EQ(stack_->CarCount(), 1 + gate->amount);
    EXPECT_NEAR(gate->transform().position().y, -5.0f, 1e-4f);
    EXPECT_FALSE(price) << "the price flew off and was destroyed";
}

// At 0.1 s two of the first gate's five cars have come. The second gate's request replaces the
// three still due, so the line ends at 2 + 3 = 5 and not at 8.
TEST_F(GateTest, ASecondAdderWithinTheAddingTimeDropsTheFirstAddersRemainingCars) {
    AdderGate* first = MakeAdder(0.0f, 5, 5);
    AdderGate* second = MakeAdder(0.0f, 3, 3);
    first->GoThroughTheGate(nullptr);
    Advance(0.1f);
    ASSERT_EQ(stack_->CarCount(), 2);
    second->GoThroughTheGate(nullptr);
    Advance(1.0f);
    EXPECT_EQ(stack_->CarCount(), 5);
}

struct Upgrade {
    int playedLevel;
    int carLevel;
    int after;
};

class UpgradeGateTest : public RunnerTest, public ::testing::WithParamInterface<Upgrade> {};

// The new level is the old one plus 1, held down by the played level and by 4, the highest. Level
// 1 on played level 2 gives 2, level 2 there stays 2, and level 4 on played level 9 stays 4. The
// visible model has to follow the level.
TEST_P(UpgradeGateTest, RaisesOneLevelNeverPastThePlayedLevelNorRed) {
    const Upgrade c = GetParam();
    PlayLevel(c.playedLevel);
    CollectCars(1);
    Entry(1)->SetCarLevel(c.carLevel);
    MakeGate<UpgradeGate>(0.0f)->GoThroughTheGate(Entry(1));
    EXPECT_EQ(static_cast<int>(Entry(1)->cargoType), c.after);
    EXPECT_TRUE(Entry(1)->carModels[static_cast<std::size_t>(c.after)]->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, UpgradeGateTest,
                         ::testing::Values(Upgrade{2, 0, 1}, Upgrade{2, 1, 2}, Upgrade{2, 2, 2}, Upgrade{0, 0, 0},
                                           Upgrade{4, 3, 4}, Upgrade{9, 4, 4}));

TEST_F(GateTest, AnUpgradeGateRaisesEveryCarOfAPassingLineOnce) {
    // Played level 3 leaves room above GREEN, so a car that was raised twice during the pass would
    // show up as ORANGE.
    PlayLevel(3);
    CollectCars(3);
    auto* gate = MakeGate<UpgradeGate>(kStart.z + 5.0f);
    gate->GoThroughTheGate(nullptr);
    Drive(2.0f);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Entry(i)->cargoType, CargoType::GREEN) << "car " << i;
    EXPECT_EQ(Entry(0)->cargoType, CargoType::BLUE) << "the vehicle passes without effect";

    // Car 3 was the last to pass, so sending it again is ignored. Car 1 counts once more because
    // another car went through since its own turn.
    gate->GoThroughTheGate(Entry(3));
    EXPECT_EQ(Entry(3)->cargoType, CargoType::GREEN) << "the same car twice in a row counts once";
    gate->GoThroughTheGate(Entry(1));
    EXPECT_EQ(Entry(1)->cargoType, CargoType::ORANGE);
}

TEST_F(GateTest, AnObstacleHitByTheLineKnocksOffTheCarAndAllBehindItAndStopsTheAdding) {
    PlayLevel(1, 0.0f);
    CollectCars(2);
    // Ten more cars are still on their way when the line hits. The obstacle has to end that
    // addition too, or new cars would appear behind the vehicle after the hit.
    stack_->AddCarAsync(10);
    engine().BeginBuildBatch();
    GameObject* go = GameObject::Create("Shredder");
    go->transform().SetPosition({0.0f, 0.0f, kStart.z + 0.5f});
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize({8.0f, 1.0f, 0.5f});
    box->SetTrigger(true);
    go->AddComponent<RunnerStationaryObstacle>()->obstacleType = ObstacleType::SHREDDER;
    engine().EndBuildBatch();
    Drive(1.0f, 5.0f);
    EXPECT_EQ(stack_->CarCount(), 0);
    EXPECT_FALSE(stack_->IsAdding());
    // Ten cars at 80 ms apiece would be in within this second, so a count still at 0 rules out a
    // late arrival.
    Advance(1.0f);
    EXPECT_EQ(stack_->CarCount(), 0);
}

TEST_F(GateTest, ADropGateTurnsEachPassingCarIntoABoxOfItsColourOnItsSide) {
    CollectCars(2);
    // Two different levels, 3 and 1, make the boxes tell the cars apart: YELLOW has to be stored
    // before GREEN, in the order the cars passed.
    Entry(1)->SetCarLevel(3);
    Entry(2)->SetCarLevel(1);
    CollectableCar* first = Entry(1);
    auto* gate = MakeDropGate(kStart.z + 5.0f, DropGateSide::RIGHT);
    gate->GoThroughTheGate(nullptr);
    EXPECT_EQ(stack_->CarCount(), 2) << "the vehicle passes without effect";

    Drive(1.5f);
    EXPECT_EQ(stack_->CarCount(), 0);
    EXPECT_EQ(CountText(), "0");
    EXPECT_FALSE(first->gameObject().activeSelf());
    Advance(20.0f);  // the boxes slide from the gate all the way along the band
    ASSERT_EQ(container_->rightItems.size(), 2u);
    EXPECT_TRUE(container_->leftItems.empty());
    EXPECT_EQ(container_->rightItems[0]->currentType, CargoType::YELLOW);
    EXPECT_EQ(container_->rightItems[1]->currentType, CargoType::GREEN);
}

// Car 1 leaves the list at once, although its box is stored much later. The cars behind it move
// up, so the former second car now holds index 1.
TEST_F(GateTest, ACarTakenByADropGateIsOutOfTheLineAtOnceAndTouchesNothingOnItsWay) {
    CollectCars(3);
    CollectableCar* taken = Entry(1);
    auto* gate = MakeDropGate(0.0f, DropGateSide::LEFT);
    gate->GoThroughTheGate(taken);
    EXPECT_FALSE(taken->BeingCarried());
    EXPECT_FALSE(taken->carCollider->enabled());
    EXPECT_EQ(stack_->CarCount(), 2);
    EXPECT_EQ(Entry(1)->StackIndex(), 1);

    // Its stale index names another car now: a second gate or an obstacle must not act through it.
    gate->GoThroughTheGate(taken);
    // Index 0 is the vehicle's entry, so recycling it must do nothing. The count stays 2, and a
    // single box comes out in the end although the gate was called twice.
    stack_->RecycleCarFromGivenIndexOfList(0);
    EXPECT_EQ(stack_->CarCount(), 2);
    Advance(20.0f);
    EXPECT_EQ(StoredBoxes(), 1);
}

// Both gates stand at the same place, so a car can touch both in one step. Whichever takes it
// first must keep the other from taking it too: 3 cars give 3 boxes, not 6.
TEST_F(GateTest, TwoDropGatesEnteredInOneStepYieldOneBoxPerCar) {
    CollectCars(3);
    MakeDropGate(kStart.z + 0.5f, DropGateSide::LEFT);
    MakeDropGate(kStart.z + 0.5f, DropGateSide::RIGHT);
    Drive(0.5f, 5.0f);  // only the first car reaches the gates
    EXPECT_EQ(stack_->CarCount(), 2);
    Advance(20.0f);  // the others close up onto the gates in turn
    EXPECT_EQ(stack_->CarCount(), 0);
    EXPECT_EQ(StoredBoxes(), 3);
}

TEST_F(GateTest, TheDropGatesArmsSqueezeAndTheBurstPlaysWhenTheyAreDone) {
    // The mesh, arm and particles are attached inside the batch, so the animator is complete when
    // its objects start.
    engine().BeginBuildBatch();
    auto* gate = MakeDropGate(0.0f, DropGateSide::LEFT);
    auto* animator = gate->gameObject().AddComponent<CarDropGateAnimator>();
    auto mesh = std::make_shared<Mesh>();
    // Moves every vertex up by one. The shape matters just for having a weight to read at index 0.
    mesh->AddBlendShape("Squeeze", [](Vec3) { return Vec3::up(); });
    auto* arm = GameObject::Create("Arm", &gate->transform())->AddComponent<MeshRenderer>(mesh, nullptr);
    animator->arms.push_back(arm);
    animator->expParticle = GameObject::Create("Burst", &gate->transform())->AddComponent<ParticleSystem>();
    engine().EndBuildBatch();
    ASSERT_EQ(gate->GateAnimator(), animator);

    CollectCars(1);
    gate->GoThroughTheGate(Entry(1));
    // The squeeze rises to 20 at about 0.2 s and is back at 0 by 0.42 s. The burst waits for that
    // return, so it must be silent at the first reading and playing at the second.
    Advance(0.2f);
    EXPECT_NEAR(arm->GetBlendShapeWeight(0), 20.0f, 0.5f);
    EXPECT_FALSE(animator->expParticle->isPlaying());
    Advance(0.22f);
    EXPECT_NEAR(arm->GetBlendShapeWeight(0), 0.0f, 1e-3f);
    EXPECT_TRUE(animator->expParticle->isPlaying());
}

}  // namespace
}  // namespace gy::test
