/*
 * Keeps the waiting cars in parkPoints, the one record of which car stands where. TryAddCar makes
 * room at the front and hands the car to AddNewCar, which places it and subscribes to its pick-up
 * so that ClearPoint can open a hole later. The stage sets how many points are searched, which
 * expand trigger is live and where the outline's left edge lies; Setup applies it at once,
 * SetNewStage with tweens. The triggers' listeners pass prompt requests to ParkingAreaManager.
 */
#include "sales/ParkingArea.h"

#include <algorithm>

#include "carrying/PlayerInsideTrigger.h"
#include "carrying/ResourceItem.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ValueTweens.h"
#include "platform/ui/RectTransform.h"
#include "progression/ParkingAreaData.h"
#include "progression/StageIndex.h"
#include "sales/ParkPoint.h"
#include "sales/ParkingAreaManager.h"

namespace gy {

int ParkingArea::Capacity() const {
    // A scene with fewer points than the table asks for parks on the points it has.
    return std::min(ParkingAreaData::maxCapacities[StageIndex(stage)], static_cast<int>(parkPoints.size()));
}

ParkPoint* ParkingArea::GetPoint(int x) const { return parkPoints[static_cast<std::size_t>(x)]; }

bool ParkingArea::IsFree(int x) const { return !GetPoint(x)->item; }

bool ParkingArea::TryAddCar(ResourceItem* item) {
    // Also covers an area without points, where reading point 0 would run past the vector.
    if (Capacity() == 0) return false;
    if (!IsFree(0)) {
        int hole = 0;
        while (hole < Capacity() && !IsFree(hole)) ++hole;
        if (hole == Capacity()) return false;
        // Everything in front of the hole moves one point back, so point 0 comes free.
        for (int i = hole; i >= 0 && !IsFree(0); --i) {
            // At i = hole the first test skips the step, so point hole + 1 is never read. With A,
            // B, empty, D: B goes to 2, A to 1 and the new car takes 0, while D stays.
            if (IsFree(i) || !IsFree(i + 1)) continue;
            ResourceItem* car = GetPoint(i)->item.get();
            GetPoint(i)->item = nullptr;
            SetCarPosition(car, i + 1);
        }
    }
    AddNewCar(item);
    if (OnCarParked.HasSubscribers()) OnCarParked.Raise(item);
    return true;
}

void ParkingArea::AddNewCar(ResourceItem* item) {
    SetCarPosition(item, 0);
    item->OnCarPicked.Add([this, item] { ClearPoint(item); });
}

// A car that no longer holds a point gives -1 and changes nothing.
void ParkingArea::ClearPoint(const ResourceItem* item) {
    const int index = GetCarIndex(item);
    if (index >= 0) GetPoint(index)->item = nullptr;
}

// Doesn't clear the point the car came from; TryAddCar does that before calling, else the car
// would be recorded twice.
void ParkingArea::SetCarPosition(ResourceItem* item, int x) {
    ParkPoint* point = GetPoint(x);
    point->item = item;
    CompleteTweens(&item->transform());
    TweenMove(item->transform(), point->transform().position(), kCarMoveDuration);
}

int ParkingArea::GetCarIndex(const ResourceItem* item) const {
    for (std::size_t i = 0; i < parkPoints.size(); ++i) {
        if (parkPoints[i]->item.get() == item) return static_cast<int>(i);
    }
    return -1;
}

Transform* ParkingArea::GetParkingCarTransform() const {
    for (ParkPoint* point : parkPoints) {
        if (point->item) return &point->transform();
    }
    return nullptr;
}

void ParkingArea::Start() { Setup(stage); }

void ParkingArea::Setup(ConveyorStage newStage) {
    stage = newStage;
    for (PlayerInsideTrigger* trigger : expandTriggers) trigger->gameObject().SetActive(false);
    // Past the last trigger there is no further upgrade point, so every trigger stays hidden.
    if (StageIndex(stage) < expandTriggers.size()) {
        PlayerInsideTrigger* trigger = expandTriggers[StageIndex(stage)];
        trigger->gameObject().SetActive(true);
        AddNewListeners(trigger);
    }
    SetLeft(dropableArea, static_cast<float>(dropAreaLeftLimits[StageIndex(stage)]));
}

// Retires just the trigger one stage below, so stages must be raised one step at a time.
void ParkingArea::SetNewStage(ConveyorStage newStage) {
    const std::size_t next = StageIndex(newStage);
    if (next >= 1 && next - 1 < expandTriggers.size()) {
        PlayerInsideTrigger* previous = expandTriggers[next - 1];
        RemoveListener(previous);
        Transform& shrinking = previous->transform();
        // A grow still waiting on its delay would otherwise undo the shrink.
        KillTweens(&shrinking);
        TweenScale(shrinking, 0.0f, kStageTweenDuration).OnComplete([previous] {
            previous->gameObject().SetActive(false);
        });
    }
    if (next < expandTriggers.size()) {
        PlayerInsideTrigger* trigger = expandTriggers[next];
        trigger->gameObject().SetActive(true);
        trigger->transform().SetLocalScale(Vec3::zero());
        TweenScale(trigger->transform(), kTriggerScale, kStageTweenDuration).SetDelay(kTriggerGrowDelay);
        AddNewListeners(trigger);
    }
    stage = newStage;
    if (!dropableArea) return;
    const int tweenId = transform().GetInstanceID();
    // An outline tween left from an earlier upgrade would pull the edge towards its old limit.
    KillTweens(tweenId);
    RectTransform* rect = dropableArea;
    TweenTo([rect] { return GetLeft(rect); }, [rect](float left) { SetLeft(rect, left); },
            static_cast<float>(dropAreaLeftLimits[next]), kStageTweenDuration)
        .SetDelay(kOutlineDelay)
        .SetId(tweenId)
        .SetTarget(rect);
}

void ParkingArea::AddNewListeners(PlayerInsideTrigger* trigger) {
    // Clearing first keeps a repeated call from opening the prompt twice per entry; it also drops
    // subscribers added elsewhere.
    RemoveListener(trigger);
    trigger->OnEnterTrigger.Add([this] {
        if (ParkingAreaManager* manager = ParkingAreaManager::Instance()) manager->OpenPrompt(this);
    });
    trigger->OnExitTrigger.Add([] {
        if (ParkingAreaManager* manager = ParkingAreaManager::Instance()) manager->ClosePrompt();
    });
}

void ParkingArea::RemoveListener(PlayerInsideTrigger* trigger) {
    trigger->OnEnterTrigger.Clear();
    trigger->OnExitTrigger.Clear();
}

float ParkingArea::GetLeft(const RectTransform* rect) {
    return rect->anchoredPosition().x - rect->sizeDelta().x * rect->pivot().x;
}

void ParkingArea::SetLeft(RectTransform* rect, float left) {
    if (!rect) return;
    // Moving only the left edge: the right edge (and the bottom) stay, so the width takes up the change.
    const float shift = left - GetLeft(rect);
    // With pivot x 0.5, moving left from 230 to 163 gives shift -67: the width grows by 67 and the
    // anchored x drops by 33.5, which holds the right edge.
    rect->SetSizeDelta({rect->sizeDelta().x - shift, rect->sizeDelta().y});
    const Vec2 anchored = rect->anchoredPosition();
    rect->SetAnchoredPosition({anchored.x + shift * (1.0f - rect->pivot().x), anchored.y});
}

}  // namespace gy
