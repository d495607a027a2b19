/*
 * Builds a short two-island track and a player who can run on it, so that tests exercise real
 * triggers and components. The constructor registers the island builders as templates and creates
 * the level manager; levels made later name those templates by string, and runners made later take
 * their play-area pivot from that manager. A test normally makes a level and a runner, finds the
 * level's gate, and drives the player onto it with Touch, which runs the frames the physics needs.
 * The shared state is manager_, which holds the levels.
 */
#pragma once

#include <vector>

#include "carrying/CarryingScene.h"
#include "carrying/PlayerStateCollision.h"
#include "frame/PlayerPrefKeys.h"
#include "runner/CarDropZone.h"
#include "runner/CollectableCar.h"
#include "runner/CollectableCarStackManager.h"
#include "runner/DropZoneResourceStack.h"
#include "runner/FinishRunnerLevelIsland.h"
#include "runner/PathLimiterXAxis.h"
#include "runner/PlayerRunnerCollisionDetector.h"
#include "runner/PlayerRunnerMovement.h"
#include "runner/RunnerEndTrigger.h"
#include "runner/RunnerGameSwitcher.h"
#include "runner/RunnerLevelEnterGate.h"
#include "runner/RunnerLevelGenerator.h"
#include "runner/RunnerLevelGeneratorManager.h"
#include "runner/StartRunnerLevelIsland.h"
#include "ui/UIManager.h"

namespace gy::test {

// A runner on the real engine: the carrying test's player with its runner parts, a level manager with a
// play area at kPlayArea (tracks run along +Z there), and levels made of a start island holding the enter
// gate and a finish island holding the drop zone with its two bands and the end trigger.
class RunnerTrackTest : public CarryingTest {
protected:
    // Lies 100 units along X from the origin, where MakeRunner puts the player by default, so a
    // move to the play area shows up as a change of position.
    static constexpr Vec3 kPlayArea{100.0f, 0.0f, 0.0f};
    // Parts of an island reach at most 6.5 units from its origin along Z (the end trigger sits at
    // 6 and is 1 deep), so islands 20 apart do not overlap.
    static constexpr float kIslandSpacing = 20.0f;

    RunnerTrackTest() {
        // These two names must match the startIsland and finishIsland strings in MakeLevel, the
        // sole link between a generator and its island builders.
        engine().templates().Register("Start", [](Transform* parent) { return MakeStartIsland(parent); });
        engine().templates().Register("Finish", [](Transform* parent) { return MakeFinishIsland(parent); });
        engine().BeginBuildBatch();
        GameObject::Create("UIManager")->AddComponent<UIManager>();
        GameObject* managerObject = GameObject::Create("RunnerLevelGeneratorManager");
        manager_ = managerObject->AddComponent<RunnerLevelGeneratorManager>();
        GameObject* pivot = GameObject::Create("Play area");
        pivot->transform().SetPosition(kPlayArea);
        manager_->runnerEndPivotPoint = &pivot->transform();
        engine().EndBuildBatch();
    }

    // On a track running along +Z the player reaches the gate at Z −5 before the door at Z −3. The
    // gate box ends at −4.5 and the door box begins at −3.2, so entering the gate does not yet
    // touch the door.
    static GameObject* MakeStartIsland(Transform* parent) {
        GameObject* go = GameObject::Create("Start", parent);
        auto* island = go->AddComponent<StartRunnerLevelIsland>();
        GameObject* door = GameObject::Create("Garage door", &go->transform());
        door->transform().SetLocalPosition({0.0f, 0.0f, -3.0f});
        auto* doorCollider = door->AddComponent<BoxCollider>();
        doorCollider->SetSize({4.0f, 2.0f, 0.4f});
        // The door starts open: its collider is off. It is not marked as a trigger, unlike the
        // gate's, so switching it on makes it an obstacle.
        doorCollider->SetEnabled(false);
        island->garageCollider = doorCollider;
        island->garageGateModel = &door->transform();
        GameObject* gate = GameObject::Create("Enter gate", &go->transform());
        gate->transform().SetLocalPosition({0.0f, 0.0f, -5.0f});
        auto* trigger = gate->AddComponent<BoxCollider>();
        trigger->SetSize({3.0f, 2.0f, 1.0f});
        trigger->SetTrigger(true);
        gate->AddComponent<RunnerLevelEnterGate>();
        return go;
    }

    static GameObject* MakeFinishIsland(Transform* parent) {
        GameObject* go = GameObject::Create("Finish", parent);
        auto* island = go->AddComponent<FinishRunnerLevelIsland>();
        GameObject* zone = GameObject::Create("Drop zone", &go->transform());
        island->_dropZone = zone->AddComponent<CarDropZone>();
        // The sign of x picks the side: the band at −3 becomes leftStack and the one at 3 becomes
        // rightStack.
        for (float x : {-3.0f, 3.0f}) {
            GameObject* band = GameObject::Create("Band", &zone->transform());
            band->transform().SetLocalPosition({x, 0.0f, 0.0f});
            (x < 0 ? island->_dropZone->leftStack : island->_dropZone->rightStack) =
                band->AddComponent<DropZoneResourceStack>();
        }
        GameObject* end = GameObject::Create("End", &go->transform());
        end->transform().SetLocalPosition({0.0f, 0.0f, 6.0f});
        auto* trigger = end->AddComponent<BoxCollider>();
        // Ten units wide covers X −5 to 5, so a player passing over either band at ±3 still
        // crosses the end.
        trigger->SetSize({10.0f, 2.0f, 1.0f});
        trigger->SetTrigger(true);
        end->AddComponent<RunnerEndTrigger>();
        return go;
    }

    // A two-island level (start, finish) standing at `at`; its gate knows it. In the manager's list unless
    // it is the joker.
    RunnerLevelGenerator* MakeLevel(const char* name, Vec3 at, int levelNumber, bool joker = false) {
        engine().BeginBuildBatch();
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* generator = go->AddComponent<RunnerLevelGenerator>();
        generator->startIsland = "Start";
        generator->finishIsland = "Finish";
        generator->levelNumber = levelNumber;
        // Two islands means just the start and the finish, so no template for an island in between
        // has to be registered.
        generator->levelLenght = 2;
        generator->lenghtBetweenIslands = kIslandSpacing;
        // Both pivots are children of the level object, so they follow it wherever it is moved.
        generator->startPivot = &GameObject::Create("Start pivot", &go->transform())->transform();
        generator->modelHolder = &GameObject::Create("Models", &go->transform())->transform();
        engine().EndBuildBatch();
        // The level gets its first frame before the manager is told about it; code that needs the
        // manager to know the level must run after MakeLevel returns.
        Frames(1);
        if (joker) {
            // There is a single joker slot, so a second joker level replaces the first, while
            // ordinary levels are appended in the order they are made.
            manager_->jokerRunnerLevelGenerator = generator;
        } else {
            manager_->runnerLevelGenerators.push_back(generator);
        }
        return generator;
    }

    // The gate is a child of the start island, so it can be found only while that island stands
    // under the level.
    static RunnerLevelEnterGate* GateOf(const RunnerLevelGenerator& generator) {
        return generator.gameObject().GetComponentInChildren<RunnerLevelEnterGate>(true);
    }

    // Plain pointers that own nothing. The runner parts all sit on the same game object as
    // idle.player, so they are valid just as long as that object lives.
    struct RunnerRig {
        PlayerRig idle;
        RunnerGameSwitcher* switcher;
        PlayerRunnerMovement* movement;
        PathLimiterXAxis* limiter;
        PlayerRunnerCollisionDetector* detector;
        CollectableCarStackManager* stack;
        PlayerStateCollision* entry;
    };

    // The player with its runner parts, in idle mode (so the runner parts are off).
    RunnerRig MakeRunner(Vec3 position = {}) {
        PlayerRig idle = MakePlayer(position);
        engine().BeginBuildBatch();
        GameObject& vehicle = idle.player->gameObject();
        GameObject* pivot = GameObject::Create("Stack pivot", &vehicle.transform());
        pivot->AddComponent<CollectableCar>();
        auto* stack = vehicle.AddComponent<CollectableCarStackManager>();
        stack->stackPivot = &pivot->transform();
        // Back is −Z, so the collected cars trail behind a runner heading along +Z.
        stack->stackDirection = Vec3::back();
        auto* movement = vehicle.AddComponent<PlayerRunnerMovement>();
        auto* limiter = vehicle.AddComponent<PathLimiterXAxis>();
        // Shares the manager's own pivot, so the limiter and the level manager refer to the same
        // play area. A test that gives the manager another pivot after this has to update the
        // limiter too.
        limiter->runnerEndPivotPoint = manager_->runnerEndPivotPoint;
        auto* detector = vehicle.AddComponent<PlayerRunnerCollisionDetector>();
        auto* switcher = vehicle.AddComponent<RunnerGameSwitcher>();
        auto* entry = vehicle.AddComponent<PlayerStateCollision>();
        engine().EndBuildBatch();
        // Comes last, once the runner parts are attached and the batch has ended; set any earlier,
        // the idle state would precede the parts that are meant to be off in it.
        idle.player->SetState(PlayerState::Idle);
        return {idle, switcher, movement, limiter, detector, stack, entry};
    }

    // A loose runner car at `at` (no collider: it joins the line only when handed to it).
    static CollectableCar* LooseCar(Vec3 at, CargoType level = CargoType::BLUE) {
        GameObject* go = GameObject::Create("Car");
        go->transform().SetPosition(at);
        auto* car = go->AddComponent<CollectableCar>();
        car->SetCarLevel(static_cast<int>(level));
        // The level is held in two places, the car's level and its cargoType; both are set from
        // the same argument so that they agree.
        car->cargoType = level;
        return car;
    }

    // Drives the player's body onto `target` and lets the physics report the contact.
    void Touch(const RunnerRig& rig, const Transform& target) {
        // The player is placed there directly and does not travel, so triggers between the old and
        // new positions are not crossed. It stays on the target afterwards.
        rig.idle.player->transform().SetPosition(target.position());
        Frames(2);
    }

    RunnerLevelGeneratorManager* manager_ = nullptr;
};

}  // namespace gy::test
