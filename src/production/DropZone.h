#pragma once

#include <cstddef>
#include <vector>

#include "carrying/CargoType.h"
#include "platform/core/Quat.h"
#include "platform/core/Signal.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace gy {

class GameObject;
class ICollectorAgent;
class Image;
class ResourceContainer;
class ResourceItem;
class Transform;

// The input of a line (or of a showroom): a patch of floor for one cargo colour. Once the player has been
// inside for playerWaitTime it pulls one matching item from the bottom of the player's stack every
// spendInterval; a worker passing through is pulled from every spendInterval without the wait. Pulled items
// are laid out in layers on the base spots (unless addOwnContainer is off) until the line takes them.
class DropZone : public Component {
public:
    // Shared by every zone. A zone holds at most one more than this: an item is still taken at exactly 80.
    static inline int dropZoneMaxCount = 80;
    static constexpr float kMoveDuration = 0.4f;
    static constexpr float kSettleDuration = 0.3f;  // scale and turn into place, and SetBoxesPosition's move
    static constexpr std::size_t kUsualAgentsInside = 8;

    bool isPlayerInside = false;  // kept by the zone's own enter and exit, which wake its Update
    bool IsProduced = false;  // pull finished cars instead of raw boxes
    std::vector<GameObject*> icons;  // one per CargoType, in enumeration order
    float yOffset = 0.5f;
    std::vector<Transform*> basePlaces;  // the first one's rotation is the zone's rotation
    float playerWaitTime = 2.0f;
    float spendInterval = 0.2f;
    Image* outline = nullptr;
    Image* fillImage = nullptr;
    float playerWaitElapsedTime = 0.0f;
    float moneySpendWaitTime = 0.0f;  // since the last pull from the player
    bool isActive = true;
    std::vector<ResourceItem*> resourceItems;  // oldest first
    // One pulling routine per worker inside; kept flat and reserved so a worker's arrival allocates nothing.
    struct AgentRoutine {
        ICollectorAgent* agent;
        Coroutine routine;
    };
    std::vector<AgentRoutine> agentCors;
    CargoType currentType = CargoType::BLUE;
    Signal<ResourceItem*> OnItemCollected;
    bool addOwnContainer = true;

    // Rejects a value outside CargoType and leaves the zone as it was.
    void SetType(CargoType cargoType);
    // The newest / oldest held item, removed; nullptr when the zone is empty.
    ResourceItem* TryGetItemLast();
    ResourceItem* TryGetItemFirst();
    void SetBoxesPosition(bool isAnim);
    void ResetTimer();

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine PullFromAgent(ICollectorAgent* agent, Ref<Component> agentObject);
    void PullFromPlayer();
    // Takes one matching item from the stack, but only while the zone has room, so an item never leaves its
    // carrier to be lost.
    ResourceItem* TakeFrom(ResourceContainer& stack) const;
    void AddItem(ResourceItem* item);
    bool HasRoom() const;
    std::vector<AgentRoutine>::iterator FindAgent(const ICollectorAgent* agent);
    Quat ZoneRotation() const;
    void SetFill(float amount);
};

}  // namespace gy
