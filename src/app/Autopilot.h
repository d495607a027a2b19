#pragma once

#include <vector>

#include "app/AutopilotRun.h"
#include "app/AutopilotTutorial.h"
#include "app/AutopilotUpgrades.h"
#include "carrying/CargoType.h"
#include "platform/core/Quat.h"
#include "platform/core/Signal.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace gy {

class FactoryArea;
class LeaderboardUI;
class Player;
class PlayerInsideTrigger;
class ResourceContainer;
class RunnerContainer;
class RunnerLevelEnterGate;
class Transform;
class UnlockableTrigger;
class WorldMoney;

// Plays the idle loop as a player would, through a finger on the joystick, in every open area of the
// factory: take boxes from the runner container, unload each colour at its line, pick up parked cars,
// deliver each to the showroom of its colour, drive over the money, and pay for the next area whenever the
// purse holds one payment of its price. With nothing else to do and no box in the stack or the container,
// it drives into a runner gate and plays the run (AutopilotRun); the run's boxes wait in the container
// when it comes back.
class Autopilot : public Component {
public:
    bool collectMoney = true;
    bool buyUpgrades = true;

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    enum class Errand { TakeBoxes, UnloadBoxes, PickCars, DeliverCars, CollectMoney, Unlock, Upgrade, Run, Wait };
    struct Goal {
        Errand errand = Errand::Wait;
        Vec3 position;
        bool standStill = false;  // stay inside the zone at `position` until the errand changes
    };
    // What the stack holds, by colour.
    struct Load {
        int boxes[kCargoTypeCount] = {};
        int cars[kCargoTypeCount] = {};
        int totalBoxes = 0;
        int totalCars = 0;
    };

    Goal ChooseGoal();
    Load CountLoad() const;
    bool Blocked(Errand errand, Vec3 at) const;
    // The pad of a container side with boxes waiting; null when both are empty.
    const PlayerInsideTrigger* BoxPad() const;
    UnlockableTrigger* NextUnlock() const;
    // What upgrade to go for, thought over again when the purse changes and once a second.
    const AutopilotUpgrades::Choice& ThinkOfUpgrades(const UnlockableTrigger* nextUnlock);
    // On an upgrade station with its panel open: one tap on a money button, then a moment's stay.
    void Shop(Vec3 station);
    // The nearest zone of an open area's line (or showroom) taking one of the colours in `wanted`.
    const Transform* NearestZone(const int (&wanted)[kCargoTypeCount], bool showrooms, Errand errand) const;
    Transform* NearestParkedCar(Vec3 from) const;
    // Steers the finger towards the goal, round whatever it is stuck on; lets go when there.
    void DriveTo(const Goal& goal);
    // Where to steer now: the target itself, or the way round the lines by the aisle when one is in the way.
    Vec3 Waypoint(Vec3 here, Vec3 target) const;
    void WatchStanding(const Goal& goal);
    void Press(Vec2 direction);
    void Release();
    const WorldMoney* NearestPile(Vec3 from) const;
    // The runner gate to drive into for boxes the open lines can use; looked for again now and then.
    const RunnerLevelEnterGate* RunGate();
    // Notes which areas are open for this frame's choice: nothing the bot looks at while choosing opens
    // one, and every step of the choice asks.
    void LookAtAreas();
    bool IsOpen(std::size_t area) const { return pendingPads_[area] == nullptr; }

    Ref<Player> player_;
    ResourceContainer* stack_ = nullptr;
    Ref<RunnerContainer> container_;
    // The container's platform on the ground, with room to pass it, when the scene has one.
    bool containerFootprint_ = false;
    Vec2 containerLo_;
    Vec2 containerHi_;
    std::vector<FactoryArea*> areas_;  // in level order
    std::vector<UnlockableTrigger*> pendingPads_;  // each area's PendingTrigger() as the choice began
    int highestOpenColour_ = -1;
    std::vector<WorldMoney*> piles_;
    // The purse as the money counter last announced it; the bot looks at it every frame.
    int money_ = 0;
    ScopedConnection<int, bool> moneyConnection_;
    const UnlockableTrigger* payingInto_ = nullptr;
    AutopilotUpgrades upgrades_;
    AutopilotTutorial tutorial_;
    AutopilotRun run_;
    LeaderboardUI* leaderboard_ = nullptr;
    bool inRun_ = false;
    Ref<RunnerLevelEnterGate> runGate_;
    float runGateSoughtAt_ = -1.0f;
    float lastRunAt_ = 0.0f;  // when the last run ended
    AutopilotUpgrades::Choice upgradeChoice_;
    int upgradeMoney_ = -1;  // the purse the choice was made with
    float upgradeThoughtAt_ = -1.0f;
    // After a tap the bot stays on the station a moment, so the panel is still open when the tap lands.
    AutopilotUpgrades::Choice shoppingAt_;
    float shoppingUntil_ = 0.0f;
    float panelOpenedAt_ = -1.0f;  // while a panel is on screen
    Errand errand_ = Errand::Wait;
    Errand blocked_ = Errand::Wait;
    Vec3 blockedAt_;
    float blockedUntil_ = 0.0f;
    float standingSince_ = -1.0f;
    int standingCount_ = 0;
    bool fingerDown_ = false;
    Vec2 fingerOrigin_;
    // The camera's flat axes, as worked out for its rotation cameraTurn_.
    bool cameraAxesKnown_ = false;
    Quat cameraTurn_;
    Vec3 cameraRight_;
    Vec3 cameraForward_;
    Vec3 lastWaypoint_;
    float bestDistance_ = 1e9f;
    float stuckTime_ = 0.0f;
    float detourTime_ = 0.0f;
    float detourSide_ = 1.0f;
};

}  // namespace gy
