#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "app/AutopilotTap.h"
#include "carrying/Player.h"
#include "carrying/PlayerInsideTrigger.h"
#include "carrying/ResourceContainer.h"
#include "carrying/ResourceItem.h"
#include "content/FactoryArea.h"
#include "content/ProductionLineBuilder.h"
#include "frame/GameEconomy.h"
#include "leaderboard/LeaderboardUI.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "production/ConveyorMachineFactory.h"
#include "production/DropZone.h"
#include "progression/areas/UnlockableTrigger.h"
#include "runner/RunnerContainer.h"
#include "runner/RunnerLevelEnterGate.h"
#include "sales/ParkingArea.h"
#include "sales/SaleArea.h"
#include "sales/WorldMoney.h"

namespace gy {

namespace {

constexpr int kFinger = 7;               // a pointer id no real finger uses
constexpr float kFingerReach = 120.0f;   // pixels from where the finger went down; past the handle's range
constexpr float kArriveDistance = 0.7f;  // inside a 4 × 4 zone, near enough its middle
constexpr float kStuckAfter = 1.0f;      // seconds without getting closer
constexpr float kDetourDuration = 0.8f;
constexpr float kGiveUpStanding = 8.0f;  // a zone that takes nothing for this long is left for a while
constexpr float kRetryAfter = 10.0f;
constexpr std::size_t kLowOnBoxes = 6;  // boxes left in a line's zone before the bot fetches more
constexpr float kSameZone = 1.0f;
constexpr float kOnAisle = 1.0f;
// Room kept round a line's belt and machines when deciding whether the way straight ahead is clear.
constexpr float kLineClearanceX = 1.5f;
constexpr float kLineClearanceZ = 1.8f;
constexpr float kBeltOverhang = 0.5f;
constexpr float kContainerClearance = 1.2f;
// An upgrade is bought before the next area while it costs at most this share of what the area still needs:
// cheap upgrades raise the income that pays for the area, dear ones would only put the area off.
constexpr int kUpgradeShareOfUnlock = 8;
constexpr float kRethinkUpgrades = 1.0f;  // seconds
constexpr float kStayAfterTap = 0.5f;
constexpr float kPanelSettles = 0.5f;
constexpr float kSeekGateEvery = 1.0f;  // seconds; levels are rebuilt and swapped with every run
// However busy hired workers keep the bot with cars and money, it plays a run at least this often: runs
// are where the factory's cargo comes from.
constexpr float kRunAtLeastEvery = 300.0f;

Vec3 Flat(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

// Whether the segment a → b on the ground passes through the rectangle [lo, hi] (x and z).
bool Crosses(Vec3 a, Vec3 b, Vec2 lo, Vec2 hi) {
    float enter = 0.0f;
    float leave = 1.0f;
    const float from[2] = {a.x, a.z};
    const float delta[2] = {b.x - a.x, b.z - a.z};
    const float low[2] = {lo.x, lo.y};
    const float high[2] = {hi.x, hi.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(delta[axis]) < 1e-6f) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) return false;
            continue;
        }
        float near = (low[axis] - from[axis]) / delta[axis];
        float far = (high[axis] - from[axis]) / delta[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

bool LineBlocks(const FactoryArea& area, Vec3 from, Vec3 to) {
    if (!area.line) return false;
    const Vec3 entry = area.line->transform().position();
    const Vec2 lo{entry.x - kBeltOverhang - kLineClearanceX, entry.z - kLineClearanceZ};
    const Vec2 hi{entry.x + ProductionLine::kLength + kBeltOverhang + kLineClearanceX,
                  entry.z + kLineClearanceZ};
    return Crosses(from, to, lo, hi);
}

}  // namespace

void Autopilot::Start() {
    player_ = Player::Instance();
    stack_ = Player::IdleStack();
    container_ = RunnerContainer::Instance();
    std::vector<LeaderboardUI*> boards;
    Engine::Current().FindObjectsOfType(boards, true);
    leaderboard_ = boards.empty() ? nullptr : boards.front();
    if (const Transform* platform = container_ ? container_->transform().Find("Platform") : nullptr) {
        const Vec3 centre = platform->position();
        const Vec3 half = platform->lossyScale() * 0.5f;
        containerLo_ = {centre.x - half.x - kContainerClearance, centre.z - half.z - kContainerClearance};
        containerHi_ = {centre.x + half.x + kContainerClearance, centre.z + half.z + kContainerClearance};
        containerFootprint_ = true;
    }
    Engine::Current().FindObjectsOfType(areas_, true);
    std::sort(areas_.begin(), areas_.end(),
              [](const FactoryArea* a, const FactoryArea* b) { return a->levelId < b->levelId; });
    // Every pile the scene will ever show comes from the pools made at start.
    Engine::Current().FindObjectsOfType<WorldMoney>(piles_, true);
    pendingPads_.assign(areas_.size(), nullptr);
    upgrades_.Find(areas_);
    money_ = GameEconomy::PlayerMoney();
    moneyConnection_ = ScopedConnection<int, bool>(GameEconomy::OnPlayerMoneyUpdate,
                                                   [this](int money, bool) { money_ = money; });
    fingerOrigin_ = {static_cast<float>(Screen::width()) * 0.5f,
                     static_cast<float>(Screen::height()) * 0.22f};
}

void Autopilot::OnDisable() {
    Release();
    run_.Finish();
}

const WorldMoney* Autopilot::NearestPile(Vec3 from) const {
    const WorldMoney* nearest = nullptr;
    float best = 0.0f;
    for (const WorldMoney* pile : piles_) {
        // Most of the pool is parked, and a parked pile is never pickable: that is the cheapest test first.
        if (!pile->isPickable || pile->isPicked || !pile->gameObject().activeInHierarchy()) continue;
        float d = (Flat(pile->transform().position()) - Flat(from)).sqrMagnitude();
        if (!nearest || d < best) {
            nearest = pile;
            best = d;
        }
    }
    return nearest;
}

Autopilot::Load Autopilot::CountLoad() const {
    Load load;
    for (const ResourceItem* item : stack_->StackList()) {
        const auto colour = static_cast<std::size_t>(item->CurrentType());
        if (colour >= kCargoTypeCount) continue;
        if (item->canMove) {
            ++load.cars[colour];
            ++load.totalCars;
        } else {
            ++load.boxes[colour];
            ++load.totalBoxes;
        }
    }
    return load;
}

const PlayerInsideTrigger* Autopilot::BoxPad() const {
    if (!container_) return nullptr;
    // The container keeps back boxes whose line is still locked: a side holding only those offers nothing.
    const int highest = highestOpenColour_;
    const auto offers = [highest](const std::vector<ResourceItem*>& items, const PlayerInsideTrigger* pad) {
        return pad && std::any_of(items.begin(), items.end(), [highest](const ResourceItem* box) {
                   return static_cast<int>(box->CurrentType()) <= highest;
               });
    };
    // Each band fills its own side; the left one first, as the starter boxes wait there.
    if (offers(container_->leftItems, container_->leftPlayerTrigger)) return container_->leftPlayerTrigger;
    if (offers(container_->rightItems, container_->rightPlayerTrigger)) return container_->rightPlayerTrigger;
    return nullptr;
}

bool Autopilot::Blocked(Errand errand, Vec3 at) const {
    return errand == blocked_ && Time::time() < blockedUntil_ &&
           Vec3::Distance(Flat(at), Flat(blockedAt_)) < kSameZone;
}

UnlockableTrigger* Autopilot::NextUnlock() const {
    // Areas open in order: the first one still locked is the one whose pad the player can reach.
    for (UnlockableTrigger* pad : pendingPads_) {
        if (pad) return pad;
    }
    return nullptr;
}

const Transform* Autopilot::NearestZone(const int (&wanted)[kCargoTypeCount], bool showrooms,
                                        Errand errand) const {
    const Vec3 here = Flat(player_->transform().position());
    const Transform* nearest = nullptr;
    float best = 0.0f;
    for (std::size_t i = 0; i < areas_.size(); ++i) {
        const FactoryArea* area = areas_[i];
        if (!IsOpen(i) || wanted[static_cast<std::size_t>(area->cargoType)] == 0) continue;
        const DropZone* zone = showrooms ? (area->showroom ? area->showroom->Zone() : nullptr)
                                         : (area->line ? area->line->Zone() : nullptr);
        if (!zone || Blocked(errand, zone->transform().position())) continue;
        const float d = (Flat(zone->transform().position()) - here).sqrMagnitude();
        if (!nearest || d < best) {
            nearest = &zone->transform();
            best = d;
        }
    }
    return nearest;
}

Transform* Autopilot::NearestParkedCar(Vec3 from) const {
    Transform* nearest = nullptr;
    float best = 0.0f;
    for (std::size_t i = 0; i < areas_.size(); ++i) {
        const FactoryArea* area = areas_[i];
        Transform* car = IsOpen(i) && area->parking ? area->parking->GetParkingCarTransform() : nullptr;
        if (!car) continue;
        const float d = (Flat(car->position()) - Flat(from)).sqrMagnitude();
        if (!nearest || d < best) {
            nearest = car;
            best = d;
        }
    }
    return nearest;
}

Autopilot::Goal Autopilot::ChooseGoal() {
    if (const std::optional<Vec3> arrow = tutorial_.Destination()) return {Errand::Wait, *arrow, true};
    LookAtAreas();
    const Load load = CountLoad();
    const bool full = stack_->IsCapacityFulled();
    const Vec3 here = player_->transform().position();
    Transform* parkedCar = full ? nullptr : NearestParkedCar(here);
    const PlayerInsideTrigger* boxSide = BoxPad();
    const bool containerHasBoxes = boxSide != nullptr;
    const Vec3 boxPad = containerHasBoxes ? boxSide->transform().position() : here;
    const Goal takeBoxes{Errand::TakeBoxes, boxPad, true};

    if (errand_ == Errand::Upgrade && Time::time() < shoppingUntil_) {
        return {Errand::Upgrade, shoppingAt_.station->transform().position(), true};
    }
    // The next area comes when one payment can be made and no upgrade worth it is on offer or being saved
    // for; the bot stays on its pad until the purse is empty or the area opens.
    UnlockableTrigger* pad = NextUnlock();
    const AutopilotUpgrades::Choice& upgrade = ThinkOfUpgrades(pad);
    if (pad) {
        // Once an area opens the next pad is a new decision.
        const bool paying = errand_ == Errand::Unlock && pad == payingInto_ && money_ > 0;
        if (paying || (!upgrade.worthBuying && pad->spawnAmount > 0 && money_ >= pad->spawnAmount)) {
            payingInto_ = pad;
            return {Errand::Unlock, pad->transform().position(), true};
        }
    }
    const bool runDue = Time::time() >= lastRunAt_ + kRunAtLeastEvery;
    // On the way to a run nothing turns the bot back but a box in the stack.
    if (errand_ == Errand::Run && stack_->BoxCount() == 0 && (!containerHasBoxes || runDue)) {
        if (const RunnerLevelEnterGate* gate = RunGate()) return {Errand::Run, gate->transform().position(), false};
    }
    // Errands that fill the stack go on until it is full or their source runs dry.
    if (errand_ == Errand::TakeBoxes && !full && containerHasBoxes && !Blocked(Errand::TakeBoxes, boxPad))
        return takeBoxes;
    if (errand_ == Errand::PickCars && parkedCar && load.totalBoxes == 0)
        return {Errand::PickCars, parkedCar->position(), false};
    // Shopping comes between errands.
    if (upgrade.station && !Blocked(Errand::Upgrade, upgrade.station->transform().position())) {
        return {Errand::Upgrade, upgrade.station->transform().position(), true};
    }
    if (load.totalBoxes > 0) {
        if (const Transform* zone = NearestZone(load.boxes, false, Errand::UnloadBoxes)) {
            return {Errand::UnloadBoxes, zone->position(), true};
        }
    }
    if (load.totalCars > 0 && (full || !parkedCar)) {
        if (const Transform* zone = NearestZone(load.cars, true, Errand::DeliverCars)) {
            return {Errand::DeliverCars, zone->position(), true};
        }
    }
    if (runDue) {
        // Empty-handed first: cars to a showroom and boxes to their line, waiting there for room if need be
        // (asked as the run's errand, so a zone given up on a moment ago still counts), then into a gate.
        const Transform* showroom = load.totalCars > 0 ? NearestZone(load.cars, true, Errand::Run) : nullptr;
        if (showroom) return {Errand::DeliverCars, showroom->position(), true};
        const Transform* line = load.totalBoxes > 0 ? NearestZone(load.boxes, false, Errand::Run) : nullptr;
        if (line) return {Errand::UnloadBoxes, line->position(), true};
        if (stack_->BoxCount() == 0) {
            if (const RunnerLevelEnterGate* gate = RunGate()) return {Errand::Run, gate->transform().position(), false};
        }
    }
    // Keeping the lines fed comes first; cars and money wait for a moment when a zone is running low.
    bool lineNeedsBoxes = false;
    for (std::size_t i = 0; i < areas_.size() && !lineNeedsBoxes; ++i) {
        const FactoryArea* area = areas_[i];
        lineNeedsBoxes = IsOpen(i) && area->line && area->line->Zone() &&
                         area->line->Zone()->resourceItems.size() < kLowOnBoxes;
    }
    const bool canTakeBoxes =
        containerHasBoxes && stack_->BoxCount() == 0 && !Blocked(Errand::TakeBoxes, boxPad);
    if (canTakeBoxes && lineNeedsBoxes) return takeBoxes;
    if (const WorldMoney* pile = collectMoney ? NearestPile(here) : nullptr) {
        return {Errand::CollectMoney, pile->transform().position(), false};
    }
    if (parkedCar) return {Errand::PickCars, parkedCar->position(), false};
    if (canTakeBoxes) return takeBoxes;
    // Nothing else to do and no box to hand: more boxes come from a run (the workers' alone keep a line
    // going, not growing).
    if (stack_->BoxCount() == 0 && !containerHasBoxes) {
        if (const RunnerLevelEnterGate* gate = RunGate()) return {Errand::Run, gate->transform().position(), false};
    }
    // Nothing to do: wait where the next car will be.
    const ParkingArea* firstParking = areas_.empty() ? nullptr : areas_.front()->parking;
    return {Errand::Wait, firstParking ? firstParking->transform().position() : here, true};
}

const AutopilotUpgrades::Choice& Autopilot::ThinkOfUpgrades(const UnlockableTrigger* nextUnlock) {
    if (money_ == upgradeMoney_ && Time::time() < upgradeThoughtAt_ + kRethinkUpgrades) return upgradeChoice_;
    const int budget = nextUnlock ? nextUnlock->RemainingAt(nextUnlock->currentFillAmount) / kUpgradeShareOfUnlock
                                  : std::numeric_limits<int>::max();
    upgradeChoice_ = buyUpgrades ? upgrades_.Next(money_, budget) : AutopilotUpgrades::Choice{};
    upgradeMoney_ = money_;
    upgradeThoughtAt_ = Time::time();
    return upgradeChoice_;
}

void Autopilot::Shop(Vec3 station) {
    // A tap in the first frames after a panel opens goes unanswered (its layout has not settled yet), so the
    // bot gives it a moment, as a player's eye would.
    if (Time::time() < panelOpenedAt_ + kPanelSettles) return;
    if (Time::time() < shoppingUntil_ || !upgradeChoice_.station) return;
    if (upgrades_.TapBuyableButton(upgradeChoice_.station)) {
        shoppingAt_ = upgradeChoice_;
        shoppingUntil_ = Time::time() + kStayAfterTap;
        upgradeMoney_ = -1;  // think again once the tap has landed
        return;
    }
    // The panel sells nothing the purse covers after all: leave the station alone for a while.
    upgrades_.CloseOpenPanel();
    blocked_ = Errand::Upgrade;
    blockedAt_ = station;
    blockedUntil_ = Time::time() + kRetryAfter;
}

void Autopilot::LookAtAreas() {
    highestOpenColour_ = -1;
    for (std::size_t i = 0; i < areas_.size(); ++i) {
        pendingPads_[i] = areas_[i]->PendingTrigger();
        if (!pendingPads_[i]) highestOpenColour_ = std::max(highestOpenColour_, static_cast<int>(areas_[i]->cargoType));
    }
}

const RunnerLevelEnterGate* Autopilot::RunGate() {
    const RunnerLevelEnterGate* gate = runGate_.get();
    const bool fresh = runGateSoughtAt_ >= 0.0f && Time::time() < runGateSoughtAt_ + kSeekGateEvery;
    if (fresh && (!gate || gate->CanEnter())) return gate;
    runGateSoughtAt_ = Time::time();
    runGate_ = run_.ChooseGate(highestOpenColour_, player_->transform().position());
    return runGate_.get();
}

void Autopilot::Update() {
    if (!player_ || !stack_) return;
    if (player_->CurrentState() == PlayerState::Runner) {
        // The joystick's finger makes way for the run's.
        Release();
        inRun_ = true;
        run_.Play(*player_);
        return;
    }
    if (inRun_) {
        inRun_ = false;
        lastRunAt_ = Time::time();
        run_.Finish();
        runGate_.Reset();
        runGateSoughtAt_ = -1.0f;
    }
    // The leaderboard after a run holds every touch until its continue button is pressed.
    if (leaderboard_ && leaderboard_->IsShowing()) {
        Release();
        const Button* next = leaderboard_->continueBtn;
        if (next && next->gameObject().activeInHierarchy() && next->IsInteractable()) TapMiddleOf(*next);
        return;
    }
    Goal goal = ChooseGoal();
    if (goal.errand != errand_) {
        errand_ = goal.errand;
        standingSince_ = -1.0f;
    }
    // An open panel takes the joystick's finger: the bot shops in it or closes it, and drives once it has
    // gone (a tap lands the frame after).
    if (upgrades_.OpenPanel()) {
        if (panelOpenedAt_ < 0) panelOpenedAt_ = Time::time();
        Release();
        if (errand_ == Errand::Upgrade) {
            Shop(goal.position);
        } else {
            upgrades_.CloseOpenPanel();
        }
        return;
    }
    panelOpenedAt_ = -1.0f;
    DriveTo(goal);
}

Vec3 Autopilot::Waypoint(Vec3 here, Vec3 target) const {
    // Coming back from a run the container's platform stands between the track's end and its pads: round
    // it by the side nearer the target.
    if (containerFootprint_ && Crosses(here, target, containerLo_, containerHi_)) {
        const float side = target.x < (containerLo_.x + containerHi_.x) * 0.5f ? containerLo_.x : containerHi_.x;
        if (std::fabs(here.x - side) > kOnAisle) return {side, 0.0f, here.z};
        return {side, 0.0f, target.z};
    }
    const bool blocked = std::any_of(areas_.begin(), areas_.end(), [&](const FactoryArea* area) {
        return LineBlocks(*area, here, target);
    });
    if (!blocked) return target;
    // Out to the aisle along the wall, along it to the target's row, then straight across.
    if (std::fabs(here.x - FactoryArea::kAisleX) > kOnAisle) return {FactoryArea::kAisleX, 0.0f, here.z};
    return {FactoryArea::kAisleX, 0.0f, target.z};
}

void Autopilot::DriveTo(const Goal& goal) {
    const Vec3 here = Flat(player_->transform().position());
    const Vec3 target = Flat(goal.position);
    const Vec3 waypoint = Waypoint(here, target);
    const bool lastLeg = Vec3::Distance(waypoint, target) < 1e-3f;
    const Vec3 toTarget = waypoint - here;
    const float distance = toTarget.magnitude();
    if (lastLeg && (distance < kArriveDistance ||
                    (goal.standStill && distance < kArriveDistance * 2.0f && standingSince_ >= 0))) {
        Release();
        if (goal.standStill) WatchStanding(goal);
        return;
    }
    standingSince_ = -1.0f;
    if (Vec3::Distance(waypoint, lastWaypoint_) > kSameZone) {
        lastWaypoint_ = waypoint;
        bestDistance_ = 1e9f;
    }

    // Getting no closer for a while means a wall or a station is in the way: go round it.
    if (distance < bestDistance_ - 0.25f) {
        bestDistance_ = distance;
        stuckTime_ = 0.0f;
    } else {
        stuckTime_ += Time::deltaTime();
    }
    if (stuckTime_ > kStuckAfter) {
        // Lift the finger too: a press that something else took (the tap that starts the level) steers
        // nothing.
        Release();
        stuckTime_ = 0.0f;
        bestDistance_ = distance;
        detourTime_ = kDetourDuration;
        detourSide_ = -detourSide_;
    }
    Vec3 direction = distance > 1e-4f ? toTarget / distance : Vec3::forward();
    if (detourTime_ > 0.0f) {
        detourTime_ -= Time::deltaTime();
        direction = Vec3::Cross(Vec3::up(), direction) * detourSide_;
    }

    // The joystick is read against the camera's axes, so aim the finger in the camera's frame.
    const Camera* camera = Camera::main();
    Vec3 right = Vec3::right();
    Vec3 forward = Vec3::forward();
    if (camera) {
        // The camera follows the player without turning: its axes on the ground are worked out once a turn.
        const Quat turn = camera->transform().rotation();
        if (!cameraAxesKnown_ || std::memcmp(&turn, &cameraTurn_, sizeof(Quat)) != 0) {
            cameraTurn_ = turn;
            cameraRight_ = Flat(turn * Vec3::right()).normalized();
            cameraForward_ = Flat(turn * Vec3::forward()).normalized();
            cameraAxesKnown_ = true;
        }
        right = cameraRight_;
        forward = cameraForward_;
    }
    Press(Vec2(Vec3::Dot(direction, right), Vec3::Dot(direction, forward)).normalized());
}

void Autopilot::WatchStanding(const Goal& goal) {
    // A zone that takes nothing (a full drop zone, an empty container) is left alone for a while. Paying
    // for an area changes no stack, and waiting is what waiting is for.
    const int count = stack_->BoxCount();
    if (standingSince_ < 0 || count != standingCount_) {
        standingSince_ = Time::time();
        standingCount_ = count;
        bestDistance_ = 1e9f;
        return;
    }
    if (errand_ != Errand::Wait && errand_ != Errand::Unlock &&
        Time::time() - standingSince_ > kGiveUpStanding) {
        blocked_ = errand_;
        blockedAt_ = goal.position;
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
