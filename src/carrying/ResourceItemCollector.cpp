#include "carrying/ResourceItemCollector.h"

#include <algorithm>
#include <array>

#include "carrying/IdleGameSwitcher.h"
#include "carrying/ParkedItems.h"
#include "carrying/Player.h"
#include "carrying/ResourceContainer.h"
#include "carrying/ResourceItem.h"
#include "frame/HapticManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace gy {

namespace {
// Beyond the outline's box by more than the shapes' skins and the overlap test's tolerance.
constexpr float kReachMargin = 0.05f;
// Looking at a parked item costs about a twentieth of a search of the ground: with more of them about, the
// search alone is cheaper.
constexpr std::size_t kMostParkedLookedAt = 16;

// Whether the collider's outline, seen from above, comes within `reach` of `centre`.
bool OutlineWithin(const Collider& collider, Vec2 centre, float reach) {
    std::array<Vec2, Collider::kMaxOutlineCorners> corners;
    const int count = collider.GroundOutline(corners);
    if (count == 0) return false;  // not in the world: no search finds it
    Vec2 low = corners[0], high = corners[0];
    for (int i = 1; i < count; ++i) {
        const Vec2 c = corners[static_cast<std::size_t>(i)];
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    const float dx = std::max({low.x - centre.x, 0.0f, centre.x - high.x});
    const float dy = std::max({low.y - centre.y, 0.0f, centre.y - high.y});
    return dx * dx + dy * dy <= reach * reach;
}
}  // namespace

void ResourceItemCollector::Update() {
    Player* player = Player::Instance();
    ResourceContainer* stack = player ? player->IdleGame()->Container() : nullptr;
    if (!stack || stack->IsCapacityFulled()) return;
    if (!ParkedItemInReach()) return;
    for (Collider* collider : FindNearby()) {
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

bool ResourceItemCollector::ParkedItemInReach() const {
    const Vec3 at = transform().position();
    const Vec2 centre{at.x, at.z};
    const float reach = pickRadius + kReachMargin;
    const std::vector<ResourceItem*>& parked = ParkedItems::Of();
    if (parked.size() > kMostParkedLookedAt) return true;
    for (const ResourceItem* item : parked) {
        const Collider* collider = item->col;
        if (collider && layerMask.Contains(collider->gameObject().layer()) && OutlineWithin(*collider, centre, reach)) {
            return true;
        }
    }
    return false;
}

}  // namespace gy
