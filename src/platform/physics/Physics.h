#pragma once

#include <optional>
#include <span>

#include "platform/core/Mathf.h"
#include "platform/core/Vec3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace gy {

class Collider;
struct NearBoxes;

// Queries of the current engine's physics world. The world is flat, so both are tested in the ground
// plane (X, Z) and ignore heights: every collider stands infinitely tall for them.
class Physics {
public:
    // The nearest collider on `mask` that the ray meets within maxDistance. Only the direction's ground-plane
    // part counts (a vertical ray meets nothing), and distances are measured along the ground. A ray that
    // starts inside a collider does not hit that collider.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = Mathf::Infinity,
                                             LayerMask mask = LayerMask::DefaultRaycastLayers(),
                                             bool includeTriggers = true);

    // One of a fan of rays cast together.
    struct Ray {
        Vec3 origin;
        Vec3 direction;
        float maxDistance;
    };
    // The hit of the first of `rays`, in their order, that meets a collider on `mask`: the very hit Raycast
    // gives that ray. Rays that lie close together cost about one walk of the world between them.
    static std::optional<RaycastHit> RaycastFirst(std::span<const Ray> rays, LayerMask mask,
                                                  bool includeTriggers = true);

    // Some collider on `mask` that the ray meets, not necessarily the nearest, or null when it meets none;
    // for callers that only ask whether the way is clear. `likelyHit`, when given, is tried before the world:
    // a caller casting the same ray every frame passes what it met the last time. `near`, when given, keeps
    // what the world holds round the ray from cast to cast, for a caller casting from about the same place
    // each frame: only where that may have changed are the trees walked again.
    static Collider* RaycastAny(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                bool includeTriggers = true, const Collider* likelyHit = nullptr,
                                NearBoxes* near = nullptr);

    // Fills `results` with colliders on `mask` that touch the capsule from `bottom` to `top` (seen from above:
    // a circle when upright), nearest to its axis first, and of two as near the older first; returns how many it
    // wrote. When more touch than `results` holds, the nearest are kept. Allocates nothing once warm.
    static int OverlapCapsule(Vec3 bottom, Vec3 top, float radius, std::span<Collider*> results,
                              LayerMask mask = LayerMask::All(), bool includeTriggers = true);

    // Whether any collider on `mask` is in the world at all: when none is, every query on it finds nothing.
    static bool AnyOnLayers(LayerMask mask, bool includeTriggers = true);
};

}  // namespace gy
