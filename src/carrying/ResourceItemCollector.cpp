/*
 * Moves parked cars near the player onto the idle stack each frame while there is room: FindNearby
 * supplies the colliders, SetCarPicked takes the car out of its parked state and AddResourceItem
 * stacks it.
 */
#include "carrying/ResourceItemCollector.h"

#include "carrying/IdleGameSwitcher.h"
#include "carrying/Player.h"
#include "carrying/ResourceContainer.h"
#include "carrying/ResourceItem.h"
#include "frame/HapticManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace gy {

void ResourceItemCollector::Update() {
    Player* player = Player::Instance();
    ResourceContainer* stack = player ? player->IdleGame()->Container() : nullptr;
    if (!stack || stack->IsCapacityFulled()) return;
    for (Collider* collider : FindNearby()) {
        // Each pick fills a place: with 499 of 500 taken and three cars in reach, one is picked
        // and two stay parked.
        if (stack->IsCapacityFulled()) return;
        // A car is taken by its own collider, which sits on a child of the item.
        Transform* parent = collider->transform().parent();
        ResourceItem* item = parent ? parent->gameObject().GetComponent<ResourceItem>() : nullptr;
        if (!item || !item->IsInPark() || collider != item->col) continue;
        HapticManager::Haptic(HapticType::RigidImpact);
        item->SetCarPicked();
        stack->AddResourceItem(item, kCarTurn);
    }
}

}  // namespace gy
