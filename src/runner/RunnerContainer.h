#pragma once

#include <vector>

#include "carrying/CargoType.h"
#include "platform/core/Signal.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Singleton.h"

namespace gy {

class PlayerInsideTrigger;
class RectangleDropZone;
class ResourceItem;

// The storage beside the factory where the runner's cars arrive as boxes. Each side lays its boxes out on a
// grid; once the player has stood in a side's trigger for its wait, that side gives the player one box
// every kGiveInterval, newest first, while the player's stack has room. Leaving either trigger stops the
// giving at once. The container owns the stored boxes until the player takes them.
class RunnerContainer : public Singleton<RunnerContainer> {
public:
    static constexpr int kRightSide = 0;  // GivePlayerItem's id; any other value serves the left side
    static constexpr float kGiveInterval = 0.1f;
    static constexpr float kGivePunchScale = 0.4f;
    static constexpr float kGivePunchDuration = 0.15f;  // each way

    RectangleDropZone* rightDropZone = nullptr;
    RectangleDropZone* leftDropZone = nullptr;
    PlayerInsideTrigger* rightPlayerTrigger = nullptr;
    PlayerInsideTrigger* leftPlayerTrigger = nullptr;
    std::vector<ResourceItem*> rightItems;  // in placing order
    std::vector<ResourceItem*> leftItems;

    // Each runner band ends in the container of its own side.
    void AddItemToLeftContainer(ResourceItem* item);
    void AddItemToRightContainer(ResourceItem* item);
    // `amount` new boxes of `type` from the "ResourceItem" template, stored on the side `id` names (as
    // GivePlayerItem's); how content fills the containers at the start of a fresh game.
    void StoreNewBoxes(int id, CargoType type, int amount);
    // Gives the side's boxes to the player's idle stack, one every kGiveInterval, until the side is empty
    // or the stack is full.
    Routine GivePlayerItem(int id);

    void Start() override;
    void OnDestroy() override;

private:
    struct Side {
        RectangleDropZone* grid;
        std::vector<ResourceItem*>& items;
    };
    Side SideOf(int id);
    void Store(ResourceItem* item, Side side);
    // Lays the side's boxes out again from the grid's first spot, in list order.
    void Replacement(Side side);
    void StartGiving(int id);
    void Listen(PlayerInsideTrigger* trigger, int id);

    struct Subscription {
        Ref<PlayerInsideTrigger> trigger;
        SignalConnection enter = 0;
        SignalConnection exit = 0;
    };
    std::vector<Subscription> subscriptions_;
};

}  // namespace gy
