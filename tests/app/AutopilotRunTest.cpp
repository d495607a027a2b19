/*
 * Lets the bot drive a real runner level frame by frame and checks which way it steers. The
 * fixture registers two middle islands as templates, and Enter builds the level round one of them,
 * puts the player at its start and holds the vehicle still. Each test then calls StartRun and
 * alternates one bot.Play with one frame until the player leaves the Runner state. Afterwards the
 * colliders tell what was hit, since a touched saw or a passed gate has its collider disabled.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/AutopilotRun.h"
#include "platform/physics/SphereCollider.h"
#include "runner/AdderGate.h"
#include "runner/MidRunnerLevelIsland.h"
#include "runner/MultiplierGate.h"
#include "runner/RunnerInputHandler.h"
#include "runner/RunnerInputValue.h"
#include "runner/RunnerStationaryObstacle.h"
#include "runner/RunnerTrackScene.h"

namespace gy::test {
namespace {

// A three-island level: on the middle one a wide saw right across the vehicle's way, and a loose car
// just past its right end; or, further on, an adder and a multiplier side by side.
class AutopilotRunTest : public RunnerTrackTest {
protected:
    static constexpr float kGateHalfWidth = 2.3f;
    // The gates span 0.2 to 4.8 on either side of the centre, leaving a seam 0.4 wide where the
    // vehicle starts.
    static constexpr float kGateX = 2.5f;  // either half of the track
    static constexpr float kSawHalfWidth = 1.5f;
    // The saw covers x from -1.5 to 1.5, so the car stands 1.3 beyond its right end and 4 further
    // along the track.
    static constexpr Vec3 kCarOffset{2.8f, 0.0f, 4.0f};  // from the middle island's centre

    AutopilotRunTest() : rig_(MakeRunner({-20.0f, 0.0f, 0.0f})) {
        // The input value is static and outlives a fixture, so whatever an earlier test left in it
        // is cleared first.
        RunnerInputValue::Reset();
        GameObject::Create("Input")->AddComponent<RunnerInputHandler>();
        engine().templates().Register("Mid", [](Transform* parent) { return MakeMiddleIsland(parent); });
        engine().templates().Register("Gates", [](Transform* parent) { return MakeGateIsland(parent); });
        level_ = MakeLevel("Level", {0.0f, 0.0f, 50.0f}, 0);
        MakeLevel("Joker", kPlayArea + Vec3{30.0f, 0.0f, 0.0f}, 0, true);
    }

    void Build(const char* middle) {
        level_->levelLenght = 3;
        // With three islands and a single entry here, the middle one can only be the template
        // asked for. The level is cleared before it is generated so that no earlier islands stay
        // on the track.
        level_->defaultIslands = {middle};
        level_->ClearLevel();
        level_->GenerateLevel();
    }

    template <typename TGate>
    static TGate* Gate(Transform& island, float x) {
        GameObject* go = GameObject::Create("Gate", &island);
        go->transform().SetLocalPosition({x, 0.0f, 4.0f});
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize({2.0f * kGateHalfWidth, 2.0f, 0.6f});
        box->SetTrigger(true);
        auto* gate = go->AddComponent<TGate>();
        // The gate works through this pointer, and the tests read the same collider to learn
        // whether it was passed.
        gate->gateCollider = box;
        return gate;
    }

    // The adder on the left, the multiplier on the right, the vehicle heading for the seam between them.
    static GameObject* MakeGateIsland(Transform* parent) {
        GameObject* go = GameObject::Create("Gates", parent);
        go->AddComponent<MidRunnerLevelIsland>();
        auto* adder = Gate<AdderGate>(go->transform(), -kGateX);
        // Equal bounds leave no chance in the adder: it is worth 2 cars against a factor of 3 on
        // the other side, so with five cars in tow the multiplier gains more.
        adder->minAddAmount = adder->maxAddAmount = 2;
        Gate<MultiplierGate>(go->transform(), kGateX)->amount = 3;
        return go;
    }

    static GameObject* MakeMiddleIsland(Transform* parent) {
        GameObject* go = GameObject::Create("Mid", parent);
        auto* island = go->AddComponent<MidRunnerLevelIsland>();
        GameObject* saw = GameObject::Create("Saw", &go->transform());
        auto* box = saw->AddComponent<BoxCollider>();
        box->SetSize({2.0f * kSawHalfWidth, 1.0f, 1.0f});
        box->SetTrigger(true);
        auto* obstacle = saw->AddComponent<RunnerStationaryObstacle>();
        obstacle->obstacleCollider = box;
        GameObject* carObject = GameObject::Create("Car", &go->transform());
        carObject->transform().SetLocalPosition(kCarOffset);
        auto* sphere = carObject->AddComponent<SphereCollider>();
        sphere->SetTrigger(true);
        auto* car = carObject->AddComponent<CollectableCar>();
        car->carCollider = sphere;
        island->collectableCars.push_back(car);
        return go;
    }

    // Into the level as the entry does it behind the fade, the vehicle standing at the start.
    void Enter(const char* middle) {
        Build(middle);
        manager_->PlayEnteredRunnerLevel(*level_);
        rig_.idle.player->SetState(PlayerState::Runner);
        rig_.idle.player->transform().SetPosition(kPlayArea);
        // Holds the vehicle at the start, so that each test decides for itself when the run
        // begins.
        rig_.movement->StopRun();
        Frames(1);
    }

    RunnerRig rig_;
    RunnerLevelGenerator* level_ = nullptr;
};

TEST_F(AutopilotRunTest, TheBotDragsRoundTheSawOntoTheCarAndOnToTheEnd) {
    Enter("Mid");
    AutopilotRun bot;
    // This scene has no drag-to-move panel: the bot's press finds nothing to start the run, so it waits.
    for (int i = 0; i < 10; ++i) {
        bot.Play(*rig_.idle.player);
        Frames(1);
    }
    EXPECT_FALSE(rig_.movement->IsMoving());
    rig_.movement->StartRun();  // as the panel does on the press

    const RunnerStationaryObstacle* saw = engine().FindFirstObjectOfType<RunnerStationaryObstacle>();
    ASSERT_NE(saw, nullptr);
    int mostCars = 0;
    float widest = 0.0f;
    // The frame limit ends the loop if the bot gets stuck; the test then fails on the state check
    // below and does not hang.
    for (int frame = 0; frame < 600 && rig_.idle.player->CurrentState() == PlayerState::Runner; ++frame) {
        bot.Play(*rig_.idle.player);
        Frames(1);
        // The peak is kept, so the check does not depend on what the stack holds once the run is
        // over.
        mostCars = std::max(mostCars, rig_.stack->CarCount());
        widest = std::max(widest, std::fabs(rig_.idle.player->transform().position().x - kPlayArea.x));
    }
    bot.Finish();
    EXPECT_EQ(rig_.idle.player->CurrentState(), PlayerState::Idle) << "the end trigger was reached";
    EXPECT_TRUE(saw->obstacleCollider->enabled()) << "the vehicle never touched the saw";
    EXPECT_EQ(mostCars, 1) << "the car past the saw's end was taken";
    EXPECT_LE(widest, rig_.limiter->AbsoluteBorderX() + 1e-3f);
    // The vehicle's centre must have gone further out than the saw's end at 1.5, while the check
    // above keeps it within the track's border.
    EXPECT_GT(widest, kSawHalfWidth);
}

TEST_F(AutopilotRunTest, WithCarsInTowItTakesTheMultiplierRightThroughItsMiddleAndLeavesTheAdder) {
    Enter("Gates");
    // The cars line up behind the vehicle 2 apart, from z -2 for the first to z -10 for the fifth,
    // and are collected nearest first.
    for (int i = 0; i < 5; ++i) rig_.stack->CollectCar(LooseCar(kPlayArea + Vec3{0.0f, 0.0f, -2.0f * (i + 1)}));
    rig_.movement->StartRun();
    std::vector<BeneficialGate*> gates;
    engine().FindObjectsOfType(gates);
    ASSERT_EQ(gates.size(), 2u);
    // The order in which the gates are found is not relied on; the cast tells which is which.
    const BeneficialGate* multiplier = dynamic_cast<MultiplierGate*>(gates[0]) ? gates[0] : gates[1];
    const BeneficialGate* adder = multiplier == gates[0] ? gates[1] : gates[0];
    AutopilotRun bot;
    float xAtGates = 0.0f;
    for (int frame = 0; frame < 600 && rig_.idle.player->CurrentState() == PlayerState::Runner; ++frame) {
        bot.Play(*rig_.idle.player);
        Frames(1);
        const Vec3 at = rig_.idle.player->transform().position();
        // Keeps the sideways position from the last frame within 0.5 of the gates. If no frame
        // falls in that window it stays 0, which fails the final check.
        if (std::fabs(at.z - multiplier->transform().position().z) < 0.5f) xAtGates = at.x - kPlayArea.x;
    }
    bot.Finish();
    EXPECT_FALSE(multiplier->gateCollider->enabled()) << "the multiplier was passed";
    EXPECT_TRUE(adder->gateCollider->enabled()) << "no car of the line touched the adder";
    // Allows 1.5 to 3.5, well inside the gate's 0.2 to 4.8, so merely clipping its edge is not
    // enough.
    EXPECT_NEAR(xAtGates, kGateX, 1.0f);
}

}  // namespace
}  // namespace gy::test
