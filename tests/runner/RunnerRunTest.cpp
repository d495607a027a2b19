/*
 * Plays a run from entry to delivery on a track with two numbered levels and a joker level.
 * Touching a level's gate with empty hands moves that level to the play area, puts the joker in
 * its old place and switches the player to the runner state, where it waits for StartRun.
 * Obstacles then knock cars off the line, and the end trigger returns the player to idle and sends
 * the remaining cars to the container. The manager's list, its joker pointer and the saved current
 * level carry the state between these steps, so most tests begin with EnterLevelA and check them
 * afterwards.
 */
#include <algorithm>
#include <vector>

#include "carrying/IdleCollider.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/render/CameraNoise.h"
#include "production/RectangleDropZone.h"
#include "runner/RunnerContainer.h"
#include "runner/RunnerEnterFtue.h"
#include "runner/RunnerInputHandler.h"
#include "runner/RunnerInputValue.h"
#include "runner/RunnerPresserObstacle.h"
#include "runner/RunnerShredderObstacle.h"
#include "runner/RunnerStationaryObstacle.h"
#include "runner/RunnerTrackScene.h"
#include "ui/CameraShake.h"

namespace gy::test {
namespace {

constexpr Vec3 kLevelA{0.0f, 0.0f, 50.0f};
constexpr Vec3 kLevelB{0.0f, 0.0f, 80.0f};

class RunnerRunTest : public RunnerTrackTest {
protected:
    // The player first: the start islands listen to its stack.
    RunnerRunTest() : rig_(MakeRunner({-20.0f, 0.0f, 0.0f})) {
        // The input values are static and outlive a test, so a finger left down by the previous
        // one would otherwise steer this one.
        RunnerInputValue::Reset();
        a_ = MakeLevel("Level A", kLevelA, 1);
        b_ = MakeLevel("Level B", kLevelB, 2);
        // The joker starts at the play area with number 0 and takes over the number of the level
        // it replaces.
        joker_ = MakeLevel("Joker", kPlayArea, 0, true);
    }

    static void ExpectAt(const RunnerLevelGenerator* level, Vec3 at, float yaw) {
        EXPECT_LT(Vec3::Distance(level->transform().position(), at), 1e-3f) << level->gameObject().name();
        // DeltaAngle compares across the wrap at 360 degrees: a yaw read as 359.995 differs from 0
        // by 0.005, not by almost a full turn.
        EXPECT_NEAR(Mathf::DeltaAngle(level->transform().eulerAngles().y, yaw), 0.0f, 1e-2f);
    }

    // Into level A's gate with whatever the player carries.
    const RunnerRig& EnterLevelA() {
        Touch(rig_, GateOf(*a_)->transform());
        return rig_;
    }

    RunnerRig rig_;
    RunnerLevelGenerator* a_ = nullptr;
    RunnerLevelGenerator* b_ = nullptr;
    RunnerLevelGenerator* joker_ = nullptr;
};

TEST_F(RunnerRunTest, EnteringALevelPutsItAtThePlayAreaAndTheRebuiltJokerInItsPlace) {
    // A three-way exchange: the entered level becomes the joker and moves to the play area at yaw
    // 0, while the former joker takes over its list entry, position and level number.
    manager_->PlayEnteredRunnerLevel(*a_);
    EXPECT_EQ(manager_->LastPlayedLevel(), a_);
    EXPECT_EQ(manager_->jokerRunnerLevelGenerator, a_);
    EXPECT_EQ(manager_->runnerLevelGenerators, (std::vector<RunnerLevelGenerator*>{joker_, b_}));
    ExpectAt(a_, kPlayArea, 0.0f);
    ExpectAt(joker_, kLevelA, RunnerLevelGeneratorManager::kWorldLevelYaw);
    EXPECT_EQ(joker_->LevelNumber(), 1);
    EXPECT_EQ(joker_->GeneratedIslands().size(), 2u);

    // The same place entered again: the level played first comes back there, with the same number.
    manager_->PlayEnteredRunnerLevel(*joker_);
    EXPECT_EQ(manager_->runnerLevelGenerators, (std::vector<RunnerLevelGenerator*>{a_, b_}));
    ExpectAt(a_, kLevelA, RunnerLevelGeneratorManager::kWorldLevelYaw);
    ExpectAt(joker_, kPlayArea, 0.0f);
    EXPECT_EQ(a_->LevelNumber(), 1);
    EXPECT_EQ(manager_->jokerRunnerLevelGenerator, joker_);
}

TEST_F(RunnerRunTest, TheLevelAtThePlayAreaCannotBeEnteredAgain) {
    manager_->PlayEnteredRunnerLevel(*a_);
    Frames(1);
    RunnerLevelEnterGate* playedGate = GateOf(*a_);
    EXPECT_FALSE(playedGate->CanEnter());
    EXPECT_TRUE(GateOf(*joker_)->CanEnter());

    // A second entry must change nothing. The list and the joker pointer keep the values the first
    // one gave them, and the gate's collider stays off.
    manager_->PlayEnteredRunnerLevel(*a_);
    EXPECT_EQ(manager_->runnerLevelGenerators, (std::vector<RunnerLevelGenerator*>{joker_, b_}));
    EXPECT_EQ(manager_->jokerRunnerLevelGenerator, a_);
    EXPECT_FALSE(playedGate->GetComponent<Collider>()->enabled());
}

TEST_F(RunnerRunTest, AnEmptyHandedPlayerFadesIntoTheRunAndWaitsAtTheStart) {
    // The starting point of the level counter: entry raises it from 1 to 2, and the end of a run
    // to 3.
    ASSERT_EQ(PlayerPrefKeys::CurrentLevel(), 1);
    const RunnerRig& rig = EnterLevelA();
    EXPECT_EQ(rig.idle.player->CurrentState(), PlayerState::Runner);
    EXPECT_EQ(manager_->LastPlayedLevel(), a_);
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 2);  // runs are the even levels
    // The movement component is already enabled but not moving. It is StartRun that sets the
    // player off, and the 30 frames below show that it does not creep forward before that.
    EXPECT_FALSE(rig.movement->IsMoving());
    EXPECT_TRUE(rig.movement->enabled());
    EXPECT_TRUE(rig.detector->isActive);
    EXPECT_LT(Vec3::Distance(rig.idle.player->transform().position(), kPlayArea), 1e-3f);
    Frames(30);
    EXPECT_LT(Vec3::Distance(rig.idle.player->transform().position(), kPlayArea), 1e-3f);

    manager_->StartRun();
    Advance(0.5f);
    EXPECT_GT(rig.idle.player->transform().position().z, kPlayArea.z + 2.0f);
}

TEST_F(RunnerRunTest, ACarryingPlayerFindsTheDoorShutAndTheGateDoesNothingUntilItUnloads) {
    const RunnerRig& rig = rig_;
    // As in the generator's own tests, the start island is at index 1 of the list.
    auto* start = dynamic_cast<StartRunnerLevelIsland*>(a_->GeneratedIslands()[1]);
    ASSERT_NE(start, nullptr);
    GameObject* sign = GameObject::Create("Entrance sign");
    auto* hint = sign->AddComponent<RunnerEnterFtue>();
    hint->textArea = GameObject::CreateWith<RectTransform>("Text", &sign->transform())->AddComponent<Text>();
    hint->arrow = &GameObject::Create("Arrow", &sign->transform())->transform();
    Frames(1);
    EXPECT_EQ(hint->textArea->text, RunnerEnterFtue::kEnterText);

    rig.idle.stack->AddResourceItem(NewItem(CargoType::BLUE), 0.0f);
    // Time for the door to finish its move. The gate model's y scale shows the result: 1 is shut,
    // 0 is open.
    Advance(0.6f);
    EXPECT_TRUE(start->IsDoorClose());
    EXPECT_TRUE(start->garageCollider->enabled());
    EXPECT_NEAR(start->garageGateModel->localScale().y, 1.0f, 1e-4f);
    EXPECT_EQ(hint->textArea->text, RunnerEnterFtue::kDropFirstText);
    // The arrow turns half a circle between the two hints, from 90 to -90 degrees. An angle of -90
    // may be read back as 270, hence DeltaAngle.
    EXPECT_NEAR(Mathf::DeltaAngle(hint->arrow->localEulerAngles().z, -90.0f), 0.0f, 1e-3f);

    // The touch must leave state, last played level and level counter as they were, because the
    // player still carries a box.
    Touch(rig, GateOf(*a_)->transform());
    EXPECT_EQ(rig.idle.player->CurrentState(), PlayerState::Idle);
    EXPECT_EQ(manager_->LastPlayedLevel(), nullptr);
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 1);

    // Taking the only box off empties the stack, and that alone must open the door again and bring
    // back the first hint.
    ASSERT_NE(rig.idle.stack->PopCargo(CargoType::BLUE, false), nullptr);
    Advance(0.6f);
    EXPECT_FALSE(start->IsDoorClose());
    EXPECT_FALSE(start->garageCollider->enabled());
    EXPECT_NEAR(start->garageGateModel->localScale().y, 0.0f, 1e-4f);
    EXPECT_EQ(hint->textArea->text, RunnerEnterFtue::kEnterText);
    EXPECT_NEAR(Mathf::DeltaAngle(hint->arrow->localEulerAngles().z, 90.0f), 0.0f, 1e-3f);
}

TEST_F(RunnerRunTest, AFingerHeldStillDrivesStraightAndADragStopsAtTheBandEdge) {
    const RunnerRig& rig = EnterLevelA();
    // This component turns the injected pointer events into the shared RunnerInputValue, so it has
    // to exist before the finger goes down.
    rig.idle.player->gameObject().AddComponent<RunnerInputHandler>();
    manager_->StartRun();
    Input::InjectPointerDown(Input::kMousePointerId, {200.0f, 300.0f});
    const Vec3 from = rig.idle.player->transform().position();
    Advance(1.0f);
    EXPECT_TRUE(RunnerInputValue::HaveInput);
    const Vec3 to = rig.idle.player->transform().position();
    EXPECT_NEAR(to.x, from.x, 1e-4f);
    // The speed is scaled by the fixed time step: a forwardSpeed of 500 with a step of 0.02 s
    // would mean 10 units a second. The tolerance of a tenth allows for the frames at either end.
    const float perSecond = rig.movement->forwardSpeed * Time::fixedDeltaTime();
    EXPECT_NEAR(to.z - from.z, perSecond, perSecond * 0.1f);

    for (float direction : {1.0f, -1.0f}) {
        for (int frame = 0; frame < 60; ++frame) {
            // The finger goes 40 pixels further each frame, 2400 in all, far enough for the player
            // to reach the edge and be held there at exactly 4 units from the middle.
            Input::InjectPointerMove(Input::kMousePointerId, {200.0f + direction * 40.0f * (frame + 1), 300.0f});
            Frames(1);
        }
        EXPECT_FLOAT_EQ(rig.idle.player->transform().position().x, kPlayArea.x + direction * 4.0f);
        Input::InjectPointerUp(Input::kMousePointerId, {200.0f, 300.0f});
        // The lifted finger gets a frame of its own before the next press, so the drag to the
        // other side starts afresh from x = 200.
        Frames(1);
        Input::InjectPointerDown(Input::kMousePointerId, {200.0f, 300.0f});
    }
}

// An obstacle on the track ahead of the waiting player.
class RunnerObstacleTest : public RunnerRunTest {
protected:
    template <typename TObstacle = RunnerStationaryObstacle>
    TObstacle* Obstacle(ObstacleType type) {
        GameObject* go = GameObject::Create("Obstacle");
        go->transform().SetPosition(kPlayArea + Vec3{0.0f, 0.0f, 10.0f});
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize({2.0f, 1.0f, 1.0f});
        // As a trigger the box reports the contact without blocking the player's way.
        box->SetTrigger(true);
        auto* obstacle = go->AddComponent<TObstacle>();
        obstacle->obstacleType = type;
        obstacle->obstacleCollider = box;
        return obstacle;
    }

    std::vector<CollectableCar*> Carry(const RunnerRig& rig, int count) {
        std::vector<CollectableCar*> cars;
        for (int i = 0; i < count; ++i) {
            // The cars stand 2, 4, 6 and so on units behind the play area, away from the obstacle
            // ahead, and are collected by a direct call instead of by touch.
            cars.push_back(LooseCar(kPlayArea + Vec3{0.0f, 0.0f, -2.0f * (i + 1)}));
            rig.stack->CollectCar(cars.back());
        }
        return cars;
    }
};

TEST_F(RunnerObstacleTest, HittingAnObstacleKnocksTheLineOff) {
    struct Case {
        int carried;
        bool carsStayActive;  // knocked off onto the track, or vanished
    };
    const RunnerRig& rig = EnterLevelA();
    // No car: the hit only uses up the obstacle. One car: it vanishes. Three cars: they come off
    // the line but stay active on the track.
    for (const Case c : {Case{0, true}, Case{1, false}, Case{3, true}}) {
        RunnerStationaryObstacle* obstacle = Obstacle(ObstacleType::CHAIN_SAW);
        const std::vector<CollectableCar*> cars = Carry(rig, c.carried);
        Touch(rig, obstacle->transform());
        EXPECT_EQ(rig.stack->CarCount(), 0) << c.carried;
        EXPECT_FALSE(obstacle->obstacleCollider->enabled()) << c.carried;
        for (CollectableCar* car : cars) {
            EXPECT_FALSE(car->BeingCarried());
            EXPECT_EQ(car->gameObject().activeSelf(), c.carsStayActive) << c.carried;
        }
        // Back at the play area for two frames, so that this contact is over before the next
        // obstacle appears in the same spot. The old one stays there, but its collider is off.
        rig.idle.player->transform().SetPosition(kPlayArea);
        Frames(2);
    }
}

TEST_F(RunnerObstacleTest, EachKindShakesTheCameraAndSinksAsItShould) {
    GameObject* rig = GameObject::Create("Run camera");
    // Both components sit on one object, with the noise added before the shake.
    rig->AddComponent<CameraNoise>();
    manager_->cameraShake = rig->AddComponent<CameraShake>();
    struct Case {
        ObstacleType type;
        float shake;  // 0: none
        float sinks;
    };
    const Case cases[] = {
        {ObstacleType::CHAIN_SAW, 1.75f, 2.0f}, {ObstacleType::SHREDDER, 0.0f, 0.0f},
        {ObstacleType::SHREDDER2, 1.75f, 0.0f}, {ObstacleType::TRAP, 1.75f, 1.0f},
        {ObstacleType::TRAP2, 1.75f, 1.0f},     {ObstacleType::PRESSER, 2.25f, 0.0f},
    };
    for (const Case& c : cases) {
        // Cleared each time, so that the 0 expected for SHREDDER means no shake was started and
        // not that the 1.75 of the case before is still there.
        manager_->cameraShake->startingIntensity = 0.0f;
        RunnerStationaryObstacle* obstacle = Obstacle(c.type);
        const float y = obstacle->transform().position().y;
        obstacle->HitPlayer();
        EXPECT_FLOAT_EQ(manager_->cameraShake->startingIntensity, c.shake) << static_cast<int>(c.type);
        // The total is not cleared between cases, so it is read only where a shake is expected.
        if (c.shake > 0.0f) EXPECT_FLOAT_EQ(manager_->cameraShake->shakeTimerTotal, 0.75f);
        EXPECT_FALSE(obstacle->obstacleCollider->enabled());
        // The sinking is gradual; after 4.1 s it must have ended at the full depth given in the
        // table.
        Advance(4.1f);
        EXPECT_NEAR(y - obstacle->transform().position().y, c.sinks, 1e-3f) << static_cast<int>(c.type);
        Destroy(&obstacle->gameObject());
    }

    // The derived class adds an animation to the same hit: its two halves turn in opposite
    // directions, by 90 degrees each, within 0.8 s.
    auto* shredder = Obstacle<RunnerShredderObstacle>(ObstacleType::SHREDDER2);
    shredder->leftShredderParent = &GameObject::Create("Left", &shredder->transform())->transform();
    shredder->rightShredderParent = &GameObject::Create("Right", &shredder->transform())->transform();
    shredder->HitPlayer();
    Advance(0.8f);
    EXPECT_NEAR(Mathf::DeltaAngle(shredder->leftShredderParent->localEulerAngles().y, 90.0f), 0.0f, 0.01f);
    EXPECT_NEAR(Mathf::DeltaAngle(shredder->rightShredderParent->localEulerAngles().y, -90.0f), 0.0f, 0.01f);
    EXPECT_FALSE(shredder->obstacleCollider->enabled());
}

TEST_F(RunnerObstacleTest, APresserHitsOnEveryContact) {
    const RunnerRig& rig = EnterLevelA();
    // In the table above a stationary obstacle of type PRESSER loses its collider after a hit.
    // Staying armed thus comes from this class and not from the type value.
    auto* presser = Obstacle<RunnerPresserObstacle>(ObstacleType::PRESSER);
    for (int pass = 0; pass < 2; ++pass) {
        // The hit takes the car away, so each pass needs a new one to lose.
        Carry(rig, 1);
        Touch(rig, presser->transform());
        EXPECT_EQ(rig.stack->CarCount(), 0) << pass;
        EXPECT_TRUE(presser->obstacleCollider->enabled());
        // The player has to leave the collider first, so that the next touch counts as a new
        // contact.
        rig.idle.player->transform().SetPosition(kPlayArea);
        Frames(2);
    }
}

TEST_F(RunnerRunTest, TheEndTriggerReturnsToIdleAndDeliversEveryCarStillCarried) {
    // The container beside the factory, a spot per box on each side.
    engine().BeginBuildBatch();
    GameObject* containerObject = GameObject::Create("RunnerContainer");
    auto* container = containerObject->AddComponent<RunnerContainer>();
    // Looping over the addresses of the two fields lets one body build and assign both grids. Four
    // spots a side are enough for three boxes in a single layer.
    for (RectangleDropZone** grid : {&container->leftDropZone, &container->rightDropZone}) {
        GameObject* go = GameObject::Create("Grid", &containerObject->transform());
        *grid = go->AddComponent<RectangleDropZone>();
        for (int i = 0; i < 4; ++i) (*grid)->basePlaces.push_back(&GameObject::Create("Spot", &go->transform())->transform());
    }
    GameObject* fence = GameObject::Create("Fence");
    auto* idleFence = fence->AddComponent<IdleCollider>();
    engine().EndBuildBatch();

    const RunnerRig& rig = EnterLevelA();
    rig.detector->_idleCollider = idleFence;
    for (CargoType level : {CargoType::GREEN, CargoType::RED, CargoType::BLUE}) {
        rig.stack->CollectCar(LooseCar(kPlayArea + Vec3{0.0f, 0.0f, -2.0f}, level));
    }
    const Transform& end = a_->GetComponentInChildren<RunnerEndTrigger>()->transform();
    Touch(rig, end);
    EXPECT_EQ(rig.idle.player->CurrentState(), PlayerState::Idle);
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 3);
    EXPECT_EQ(rig.stack->CarCount(), 0);
    EXPECT_FALSE(rig.detector->isActive);

    // The next entry rebuilds the played level while its boxes are still on the bands: none is lost.
    Advance(0.3f);
    // In HandOverTest a box needs more than a second to reach its container, but here only 0.4 s
    // pass in all. The boxes must therefore be stored by the entry itself, before the level that
    // holds the bands is rebuilt.
    manager_->PlayEnteredRunnerLevel(*b_);
    Advance(0.1f);
    std::vector<CargoType> stored;
    for (const auto* side : {&container->leftItems, &container->rightItems}) {
        for (const ResourceItem* item : *side) stored.push_back(item->CurrentType());
    }
    EXPECT_EQ(container->leftItems.size(), 2u);
    EXPECT_EQ(container->rightItems.size(), 1u);
    // Sorted because only the set of types matters here, not which side a box went to or when it
    // arrived.
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, (std::vector<CargoType>{CargoType::BLUE, CargoType::GREEN, CargoType::RED}));
}

}  // namespace
}  // namespace gy::test
