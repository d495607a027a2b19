#pragma once

#include <vector>

#include "platform/core/Vec3.h"
#include "platform/scene/Transform.h"

namespace gy {

// Spots laid out in layers: index k sits on base spot k mod n, lifted by `yOffset` for each full layer below
// it, so the ground layer fills in order before the next one starts. A zone without base spots uses its own
// transform as its single spot rather than dividing by zero.
struct SlotLayout {
    const std::vector<Transform*>& basePlaces;
    float yOffset;
    const Transform& owner;

    const Transform& Base(int index) const {
        if (basePlaces.empty()) return owner;
        return *basePlaces[static_cast<std::size_t>(index) % basePlaces.size()];
    }

    Vec3 Position(int index) const {
        const int spots = basePlaces.empty() ? 1 : static_cast<int>(basePlaces.size());
        return Base(index).position() + Vec3::up() * (yOffset * static_cast<float>(index / spots));
    }
};

}  // namespace gy
