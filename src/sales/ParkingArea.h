#pragma once

#include <array>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"
#include "progression/ConveyorStage.h"

namespace gy {

class ParkPoint;
class PlayerInsideTrigger;
class RectTransform;
class ResourceItem;
class Transform;

// Where a line's finished cars wait to be carried to the showroom. A new car always takes the front point
// (index 0) and pushes the cars before the first hole one point back; a picked car leaves a hole. The
// capacity stage decides how many points are in use and where the upgrade trigger and outline are.
class ParkingArea : public Component {
public:
    static constexpr std::array<int, 4> dropAreaLeftLimits{230, 163, 90, -9};
    static constexpr float kCarMoveDuration = 0.3f;
    static constexpr float kTriggerScale = 3.33f;
    static constexpr float kStageTweenDuration = 0.5f;
    static constexpr float kTriggerGrowDelay = 0.5f;
    static constexpr float kOutlineDelay = 0.3f;

    std::vector<ParkPoint*> parkPoints;  // front first; at least as many as the largest capacity
    ConveyorStage stage = ConveyorStage::Stage0;
    std::vector<PlayerInsideTrigger*> expandTriggers;  // entry s is the upgrade point at stage s
    RectTransform* dropableArea = nullptr;
    int levelID = 1;

    int LevelID() const { return levelID; }
    // Points in use at the current stage.
    int Capacity() const;

    // False when every point in use holds a car; the line then keeps the car and asks again.
    bool TryAddCar(ResourceItem* item);
    // Raised for every car a line parks here (what the run's figures count as produced).
    Signal<ResourceItem*> OnCarParked;
    void AddNewCar(ResourceItem* item);
    void SetCarPosition(ResourceItem* item, int x);
    int GetCarIndex(const ResourceItem* item) const;
    ParkPoint* GetPoint(int x) const;
    // The point of the most recently parked car still waiting; nullptr when the area is empty.
    Transform* GetParkingCarTransform() const;

    // Applies a stage at once (at start) or with the upgrade animation (after a bought upgrade).
    void Setup(ConveyorStage newStage);
    void SetNewStage(ConveyorStage newStage);
    void AddNewListeners(PlayerInsideTrigger* trigger);
    static void RemoveListener(PlayerInsideTrigger* trigger);

    // The rectangle's left edge offset from its anchors; the bottom edge stays where it is.
    static void SetLeft(RectTransform* rect, float left);
    static float GetLeft(const RectTransform* rect);

    void Start() override;

private:
    bool IsFree(int x) const;
    void ClearPoint(const ResourceItem* item);
};

}  // namespace gy
