#include "platform/nav/NavMeshSurface.h"

#include <array>
#include <future>
#include <system_error>

#include "platform/nav/NavWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace gy {

void NavMeshSurface::Start() {
    // The first build, most of a scene's start-up, goes on beside the game: the world takes the mesh once
    // something needs it.
    NavMeshInput input = InputNow();
    std::future<NavMeshPtr> build;
    try {
        build = std::async(std::launch::async, [input] { return NavMeshBuilder::Build(input); });
    } catch (const std::system_error&) {
        Rebuild();  // no thread to be had: build here and now
        return;
    }
    Engine::Current().System<NavWorld>().UseWhenBuilt(std::move(build), this);
    built_ = std::move(input);
}

void NavMeshSurface::Rebuild() {
    NavWorld& world = Engine::Current().System<NavWorld>();
    NavMeshInput input = InputNow();
    // A build of the whole floor takes a good part of a frame budget, and a new mesh sends every agent
    // back to join the crowd afresh: neither is worth it for the same mesh.
    if (world.HoldsMeshOf(this) && input == built_) return;
    world.Use(NavMeshBuilder::Build(input), this);
    built_ = std::move(input);
}

NavMeshInput NavMeshSurface::InputNow() const {
    const Vec3 centre = transform().position();
    NavMeshInput input;
    input.floorMin = {centre.x - size.x * 0.5f, centre.z - size.z * 0.5f};
    input.floorMax = {centre.x + size.x * 0.5f, centre.z + size.z * 0.5f};
    input.floorHeight = centre.y;
    input.agentRadius = agentRadius;
    input.cellSize = cellSize;
    if (auto* physics = Engine::Current().FindSystem<PhysicsWorld>()) {
        std::array<Vec2, Collider::kMaxOutlineCorners> outline;
        for (const Collider* collider : physics->colliders()) {
            if (collider->isTrigger() || collider->attachedRigidbody()) continue;
            const int count = collider->GroundOutline(outline);
            input.obstacles.emplace_back(outline.begin(), outline.begin() + count);
        }
    }
    return input;
}

void NavMeshSurface::OnDestroy() {
    if (auto* world = Engine::Current().FindSystem<NavWorld>()) world->Forget(this);
}

}  // namespace gy
