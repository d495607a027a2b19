#include "app/AutopilotRun.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "carrying/Player.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Screen.h"
#include "platform/scene/EnabledSet.h"
#include "platform/scene/GameObject.h"
#include "runner/AdderGate.h"
#include "runner/CarDropGate.h"
#include "runner/CollectableCar.h"
#include "runner/CollectableCarStackManager.h"
#include "runner/MultiplierGate.h"
#include "runner/PathLimiterXAxis.h"
#include "runner/PlayerRunnerMovement.h"
#include "runner/RunnerGameSwitcher.h"
#include "runner/RunnerInputHandler.h"
#include "runner/RunnerLevelEnterGate.h"
#include "runner/RunnerLevelGenerator.h"
#include "runner/RunnerLevelGeneratorManager.h"
#include "runner/RunnerLevelIsland.h"
#include "runner/RunnerStationaryObstacle.h"
#include "runner/UpgradeGate.h"

namespace gy {

namespace {

constexpr int kFinger = 8;  // a pointer id no real finger uses, nor the bot's joystick finger
constexpr float kPressRetry = 0.5f;  // seconds before a press the panel did not answer is tried again
constexpr float kSteerGain = 5.0f;      // sideways speed (units a second) per unit off the lane
constexpr float kMaxSideSpeed = 6.0f;   // units a second
constexpr float kScreenMargin = 0.1f;   // of the screen's width kept clear of the finger at either side
// What passing a mark is worth; only the order and the ratios matter.
constexpr float kCarValue = 3.0f;
constexpr float kAdderValue = 4.0f;    // and one more for every car it adds
constexpr float kObstacleValue = -100.0f;
constexpr float kCutOffAdding = -20.0f;
constexpr float kInsideGate = 1.0f;  // how far inside a gate's edge the vehicle's middle must be
constexpr float kGateAim = 0.8f;     // and at most this far from the gate's middle
// A drop gate on the way banks the line early, before the multipliers ahead could grow it.
constexpr float kDropGateValue = -0.5f;

// Half the collider's footprint across the direction `across` (a unit vector on the ground).
float HalfWidthAcross(const Collider& collider, Vec3 across) {
    const Transform& t = collider.transform();
    const Vec3 scale = t.lossyScale();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Vec3 size = box->size();
        return 0.5f * (std::fabs(Vec3::Dot(across, t.right())) * size.x * std::fabs(scale.x) +
                       std::fabs(Vec3::Dot(across, t.forward())) * size.z * std::fabs(scale.z));
    }
    const float reach = std::max(std::fabs(scale.x), std::fabs(scale.z));
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) return sphere->radius() * reach;
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) return capsule->radius() * reach;
    return 0.5f;
}

template <typename T>
void Collect(const RunnerLevelIsland& island, std::vector<T*>& scratch) {
    scratch.clear();
    island.gameObject().GetComponentsInChildren(scratch);
}

}  // namespace

RunnerLevelEnterGate* AutopilotRun::ChooseGate(int highestOpenColour, Vec3 from) {
    RunnerLevelEnterGate* chosen = nullptr;
    int chosenLevel = -1;
    float chosenDistance = 0.0f;
    for (RunnerLevelEnterGate* gate : EnabledSet<RunnerLevelEnterGate>::Of()) {
        // One on its way out stays enabled until the end of the frame.
        if (gate->isDestroyPending() || gate->gameObject().isDestroyPending()) continue;
        if (!gate->CanEnter() || !gate->runnerLevelGenerator) continue;
        const int level = gate->runnerLevelGenerator->LevelNumber();
        if (level > highestOpenColour) continue;
        const float distance = Vec3::Distance(gate->transform().position(), from);
        if (level > chosenLevel || (level == chosenLevel && distance < chosenDistance)) {
            chosen = gate;
            chosenLevel = level;
            chosenDistance = distance;
        }
    }
    return chosen;
}

std::optional<AutopilotRun::Kind> AutopilotRun::KindOf(const BeneficialGate& gate) {
    if (dynamic_cast<const AdderGate*>(&gate)) return Kind::Adder;
    if (dynamic_cast<const MultiplierGate*>(&gate)) return Kind::Multiplier;
    if (dynamic_cast<const UpgradeGate*>(&gate)) return Kind::Upgrade;
    if (dynamic_cast<const CarDropGate*>(&gate)) return Kind::Drop;
    return std::nullopt;
}

void AutopilotRun::Gather(RunnerLevelGenerator& level) {
    level_ = &level;
    sources_.clear();
    std::vector<CollectableCar*> cars;
    std::vector<BeneficialGate*> gates;
    std::vector<RunnerStationaryObstacle*> obstacles;
    for (const RunnerLevelIsland* island : level.GeneratedIslands()) {
        if (!island) continue;
        Collect(*island, cars);
        for (const CollectableCar* car : cars) sources_.push_back({Kind::Car, car, car->carCollider});
        Collect(*island, gates);
        for (const BeneficialGate* gate : gates) {
            if (const std::optional<Kind> kind = KindOf(*gate)) sources_.push_back({*kind, gate, gate->gateCollider});
        }
        Collect(*island, obstacles);
        for (const RunnerStationaryObstacle* obstacle : obstacles) {
            sources_.push_back({Kind::Obstacle, obstacle, obstacle->obstacleCollider});
        }
    }
    marks_.reserve(sources_.size());
}

float AutopilotRun::Value(const Source& source, int carCount, bool adding) {
    switch (source.kind) {
        case Kind::Car:
            return static_cast<const CollectableCar*>(source.component)->BeingCarried() ? 0.0f : kCarValue;
        case Kind::Adder: {
            // While a multiplier's cars are still coming, an adder would cut them off.
            if (adding) return kCutOffAdding;
            const auto* adder = static_cast<const AdderGate*>(source.component);
            return kAdderValue + static_cast<float>(adder->maxAddAmount);
        }
        case Kind::Multiplier: {
            // Worth what it adds, and a little with an empty line, for the cars to come.
            const auto* multiplier = static_cast<const MultiplierGate*>(source.component);
            return 1.0f + static_cast<float>(carCount * std::max(multiplier->amount - 1, 0));
        }
        case Kind::Upgrade:
            return 0.5f * static_cast<float>(carCount);
        case Kind::Drop:
            return carCount > 0 ? kDropGateValue : 0.0f;
        case Kind::Obstacle:
            return kObstacleValue;
    }
    return 0.0f;
}

void AutopilotRun::Mark(const CollectableCarStackManager& line) {
    marks_.clear();
    const Vec3 origin = pivot_->position();
    const Vec3 along = pivot_->forward();
    const Vec3 across = pivot_->right();
    const int carCount = line.CarCount();
    const bool adding = line.IsAdding();
    for (const Source& source : sources_) {
        if (!source.component->gameObject().activeInHierarchy()) continue;
        if (source.collider && !source.collider->enabled()) continue;
        const float value = Value(source, carCount, adding);
        if (value == 0.0f) continue;
        const Vec3 at = source.collider ? source.collider->transform().position() : source.component->transform().position();
        float halfWidth = source.collider ? HalfWidthAcross(*source.collider, across) : 0.5f;
        // A gate counts only with the vehicle near its middle: at the seam of two gates side by side the
        // swaying line would take the neighbour as well.
        if (IsGate(source.kind)) halfWidth = std::clamp(halfWidth - kInsideGate, 0.0f, kGateAim) - track_.vehicleHalfWidth;
        marks_.push_back({Vec3::Dot(at - origin, across), Vec3::Dot(at - origin, along), halfWidth, value});
    }
}

void AutopilotRun::Play(Player& player) {
    auto* switcher = dynamic_cast<RunnerGameSwitcher*>(player.RunnerGame());
    RunnerLevelGeneratorManager* manager = RunnerLevelGeneratorManager::Instance();
    PlayerRunnerMovement* movement = switcher ? switcher->PlayerMovement() : nullptr;
    CollectableCarStackManager* line = switcher ? switcher->StackManager() : nullptr;
    RunnerLevelGenerator* level = manager ? manager->LastPlayedLevel() : nullptr;
    pivot_ = manager ? manager->RunnerEndPivotPoint() : nullptr;
    if (!movement || !line || !level || !pivot_) return;
    if (level_.get() != level) Gather(*level);

    const float width = static_cast<float>(Screen::width());
    const Vec2 middle{width * 0.5f, static_cast<float>(Screen::height()) * 0.4f};
    if (!movement->IsMoving()) {
        // The run begins with a press on the drag-to-move panel; one it did not answer is made again.
        if (!fingerDown_) {
            Press(middle);
        } else if (Time::time() - pressedAt_ > kPressRetry) {
            Lift();
        }
        return;
    }
    if (!fingerDown_) {
        Press(middle);
        return;
    }

    const PathLimiterXAxis* limiter = switcher->PathLimiter();
    track_.border = limiter ? limiter->AbsoluteBorderX() : track_.border;
    const float step = Time::fixedDeltaTime();
    const float forwardSpeed = movement->forwardSpeed * step;
    const float sidePerDrag = movement->sideSpeed * step;  // sideways speed per unit of drag
    if (forwardSpeed <= 0.0f || sidePerDrag <= 0.0f) return;
    track_.sidewaysPerForward = kMaxSideSpeed / forwardSpeed;
    track_.lineBehind = static_cast<float>(line->CarCount()) * line->distance;
    Mark(*line);

    const Vec3 offset = player.transform().position() - pivot_->position();
    const float x = Vec3::Dot(offset, pivot_->right());
    const float lane = AutopilotLane::Choose(marks_, x, Vec3::Dot(offset, pivot_->forward()), track_);
    const float sideSpeed = std::clamp((lane - x) * kSteerGain, -kMaxSideSpeed, kMaxSideSpeed);
    // The input handler reads the drag in pixels of the reference width.
    const float pixels = sideSpeed / sidePerDrag * width / RunnerInputHandler::kReferenceWidth;
    const Vec2 next{finger_.x + pixels, finger_.y};
    if (next.x < width * kScreenMargin || next.x > width * (1.0f - kScreenMargin)) {
        Lift();  // for a frame the vehicle drives straight on
        return;
    }
    finger_ = next;
    Input::InjectPointerMove(kFinger, finger_);
}

void AutopilotRun::Finish() {
    Lift();
    level_.Reset();
    sources_.clear();
}

void AutopilotRun::Press(Vec2 at) {
    finger_ = at;
    Input::InjectPointerDown(kFinger, at);
    fingerDown_ = true;
    pressedAt_ = Time::time();
}

void AutopilotRun::Lift() {
    if (!fingerDown_) return;
    Input::InjectPointerUp(kFinger, finger_);
    fingerDown_ = false;
}

}  // namespace gy
