#include "app/Autopilot.h"

#include <vector>

#include "carrying/Player.h"
#include "carrying/PlayerInsideTrigger.h"
#include "carrying/ResourceContainer.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "production/ConveyorMachineFactory.h"
#include "production/DropZone.h"
#include "runner/RunnerContainer.h"
#include "sales/ParkingArea.h"
#include "sales/SaleArea.h"
#include "sales/WorldMoney.h"

namespace gy {

namespace {

constexpr int kFinger = 7;                  // a pointer id no real finger uses
constexpr float kFingerReach = 120.0f;      // pixels from where the finger went down; past the handle's range
constexpr float kArriveDistance = 0.7f;     // inside a 4 × 4 zone, near enough its middle
constexpr float kStuckAfter = 1.0f;         // seconds without getting closer
constexpr float kDetourDuration = 0.8f;
constexpr float kGiveUpStanding = 8.0f;     // a zone that takes nothing for this long is left for a while
constexpr float kRetryAfter = 10.0f;
constexpr std::size_t kLowOnBoxes = 6;  // boxes left in the line's zone before the bot fetches more

Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

template <typename T>
T* First() {
    return Engine::Current().FindFirstObjectOfType<T>();
}

}  // namespace

void Autopilot::Start() {
    player_ = Player::Instance();
    stack_ = Player::IdleStack();
    container_ = RunnerContainer::Instance();
    if (auto* line = First<ConveyorMachineFactory>()) lineZone_ = line->Zone();
    if (auto* showroom = First<SaleArea>()) showroomZone_ = showroom->Zone();
    parking_ = First<ParkingArea>();
    // Every pile the scene will ever show comes from the pool made at start.
    Engine::Current().FindObjectsOfType<WorldMoney>(piles_, true);
    fingerOrigin_ = {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.22f};
}

void Autopilot::OnDisable() { Release(); }

const WorldMoney* Autopilot::NearestPile(Vec3 from) const {
    const WorldMoney* nearest = nullptr;
    float best = 0.0f;
    for (const WorldMoney* pile : piles_) {
        if (!pile->gameObject().activeInHierarchy() || !pile->isPickable || pile->isPicked) continue;
        float d = (Flat(pile->transform().position()) - Flat(from)).sqrMagnitude();
        if (!nearest || d < best) {
            nearest = pile;
            best = d;
        }
    }
    return nearest;
}

bool Autopilot::Blocked(Errand errand) const {
    return errand == blocked_ && Time::time() < blockedUntil_;
}

Autopilot::Goal Autopilot::ChooseGoal() {
    const int cars = stack_->GetCarCount();
    const int boxes = stack_->BoxCount() - cars;
    const bool full = stack_->IsCapacityFulled();
    Transform* parkedCar = parking_ ? parking_->GetParkingCarTransform() : nullptr;
    const bool containerHasBoxes = container_ && !container_->leftItems.empty();
    const Vec3 here = player_->transform().position();
    auto takeBoxes = [&]() -> Goal {
        return {Errand::TakeBoxes, container_->leftPlayerTrigger->transform().position(), true};
    };

    // Errands that fill the stack go on until it is full or their source runs dry.
    if (errand_ == Errand::TakeBoxes && !full && containerHasBoxes && !Blocked(Errand::TakeBoxes)) return takeBoxes();
    if (errand_ == Errand::PickCars && !full && parkedCar && boxes == 0) {
        return {Errand::PickCars, parkedCar->position(), false};
    }
    if (boxes > 0 && lineZone_ && !Blocked(Errand::UnloadBoxes)) {
        return {Errand::UnloadBoxes, lineZone_->transform().position(), true};
    }
    if (cars > 0 && showroomZone_ && (full || !parkedCar) && !Blocked(Errand::DeliverCars)) {
        return {Errand::DeliverCars, showroomZone_->transform().position(), true};
    }
    // Keeping the line fed comes first; cars and money wait for a moment when its zone is running low.
    const bool lineNeedsBoxes = lineZone_ && lineZone_->resourceItems.size() < kLowOnBoxes;
    const bool canTakeBoxes = containerHasBoxes && stack_->BoxCount() == 0 && !Blocked(Errand::TakeBoxes);
    if (canTakeBoxes && lineNeedsBoxes) return takeBoxes();
    if (const WorldMoney* pile = collectMoney ? NearestPile(here) : nullptr) {
        return {Errand::CollectMoney, pile->transform().position(), false};
    }
    if (parkedCar && !full) return {Errand::PickCars, parkedCar->position(), false};
    if (canTakeBoxes) return takeBoxes();
    // Nothing to do: wait where the next car will be.
    return {Errand::Wait, parking_ ? parking_->transform().position() : here, true};
}

void Autopilot::Update() {
    if (!player_ || !stack_) return;
    Goal goal = ChooseGoal();
    if (goal.errand != errand_) {
        errand_ = goal.errand;
        standingSince_ = -1.0f;
    }
    DriveTo(goal);
}

void Autopilot::DriveTo(const Goal& goal) {
    const Vec3 here = Flat(player_->transform().position());
    const Vec3 toTarget = Flat(goal.position) - here;
    const float distance = toTarget.magnitude();
    if (distance < kArriveDistance || (goal.standStill && distance < kArriveDistance * 2.0f && standingSince_ >= 0)) {
        Release();
        if (goal.standStill) WatchStanding();
        return;
    }
    standingSince_ = -1.0f;

    // Getting no closer for a while means a wall or a station is in the way: go round it.
    if (distance < bestDistance_ - 0.25f) {
        bestDistance_ = distance;
        stuckTime_ = 0.0f;
    } else {
        stuckTime_ += Time::deltaTime();
    }
    if (stuckTime_ > kStuckAfter) {
        // Lift the finger too: a press that something else took (the tap that starts the level) steers nothing.
        Release();
        stuckTime_ = 0.0f;
        bestDistance_ = distance;
        detourTime_ = kDetourDuration;
        detourSide_ = -detourSide_;
    }
    Vec3 direction = toTarget / distance;
    if (detourTime_ > 0.0f) {
        detourTime_ -= Time::deltaTime();
        direction = Vec3::Cross(Vec3::up(), direction) * detourSide_;
    }

    // The joystick is read against the camera's axes, so aim the finger in the camera's frame.
    const Camera* camera = Camera::main();
    const Vec3 right = camera ? Flat(camera->transform().right()).normalized() : Vec3::right();
    const Vec3 forward = camera ? Flat(camera->transform().forward()).normalized() : Vec3::forward();
    Press(Vec2(Vec3::Dot(direction, right), Vec3::Dot(direction, forward)).normalized());
}

void Autopilot::WatchStanding() {
    // A zone that takes nothing (a full drop zone, an empty container) is left alone for a while.
    const int count = stack_->BoxCount();
    if (standingSince_ < 0 || count != standingCount_) {
        standingSince_ = Time::time();
        standingCount_ = count;
        bestDistance_ = 1e9f;
        return;
    }
    if (errand_ != Errand::Wait && Time::time() - standingSince_ > kGiveUpStanding) {
        blocked_ = errand_;
        blockedUntil_ = Time::time() + kRetryAfter;
        standingSince_ = -1.0f;
    }
}

void Autopilot::Press(Vec2 direction) {
    if (!fingerDown_) {
        Input::InjectPointerDown(kFinger, fingerOrigin_);
        fingerDown_ = true;
    }
    Input::InjectPointerMove(kFinger, fingerOrigin_ + direction * kFingerReach);
}

void Autopilot::Release() {
    if (!fingerDown_) return;
    Input::InjectPointerUp(kFinger, fingerOrigin_);
    fingerDown_ = false;
}

}  // namespace gy
