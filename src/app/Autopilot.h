#pragma once

#include <vector>

#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace gy {

class DropZone;
class ParkingArea;
class Player;
class ResourceContainer;
class RunnerContainer;
class Transform;
class WorldMoney;

// Plays the idle loop as a player would, through a finger on the joystick: take boxes from the runner
// container, unload them at the line, pick up parked cars, deliver them to the showroom and drive over the
// money.
class Autopilot : public Component {
public:
    bool collectMoney = true;

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    enum class Errand { TakeBoxes, UnloadBoxes, PickCars, DeliverCars, CollectMoney, Wait };
    struct Goal {
        Errand errand = Errand::Wait;
        Vec3 position;
        bool standStill = false;  // stay inside the zone at `position` until the errand changes
    };

    Goal ChooseGoal();
    bool Blocked(Errand errand) const;
    // Steers the finger towards the goal, round whatever it is stuck on; lets go when there.
    void DriveTo(const Goal& goal);
    void WatchStanding();
    void Press(Vec2 direction);
    void Release();
    const WorldMoney* NearestPile(Vec3 from) const;

    Ref<Player> player_;
    ResourceContainer* stack_ = nullptr;
    Ref<RunnerContainer> container_;
    Ref<DropZone> lineZone_;
    Ref<DropZone> showroomZone_;
    Ref<ParkingArea> parking_;
    std::vector<WorldMoney*> piles_;
    Errand errand_ = Errand::Wait;
    Errand blocked_ = Errand::Wait;
    float blockedUntil_ = 0.0f;
    float standingSince_ = -1.0f;
    int standingCount_ = 0;
    bool fingerDown_ = false;
    Vec2 fingerOrigin_;
    float bestDistance_ = 1e9f;
    float stuckTime_ = 0.0f;
    float detourTime_ = 0.0f;
    float detourSide_ = 1.0f;
};

}  // namespace gy
