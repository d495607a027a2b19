#include "carrying/ProximityCollector.h"

#include <algorithm>

#include "platform/physics/Physics.h"
#include "platform/scene/Transform.h"

namespace gy {

void ProximityCollector::Start() { buffer_.assign(static_cast<std::size_t>(std::max(maxPickCount, 0)), nullptr); }

std::span<Collider* const> ProximityCollector::FindNearby() {
    // Often nothing of the kind is about at all (no money lies on the ground): then there is nothing to search.
    if (!Physics::AnyOnLayers(layerMask)) return {};
    std::fill(buffer_.begin(), buffer_.end(), nullptr);
    const Vec3 bottom = transform().position();
    const int found =
        Physics::OverlapCapsule(bottom, bottom + Vec3::up() * kColumnHeight, pickRadius, buffer_, layerMask);
    return {buffer_.data(), static_cast<std::size_t>(found)};
}

}  // namespace gy
