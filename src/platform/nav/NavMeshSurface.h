#pragma once

#include "platform/core/Vec3.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/scene/Component.h"

namespace gy {

// The walkable floor of a scene: a rectangle of `size` (X, Z) centred on the object, at its height. At
// start it has the navigation mesh built on another thread, cutting out every solid static collider then in
// the scene; the world takes the mesh once something needs it (see NavWorld::UseWhenBuilt).
class NavMeshSurface : public Component {
public:
    Vec3 size{20.0f, 0.0f, 20.0f};
    float agentRadius = 0.5f;
    // Voxel size of the build: smaller follows obstacles more closely and builds more slowly.
    float cellSize = 0.2f;

    // Builds again, e.g. after obstacles moved; agents keep their destinations. When nothing it is built
    // from has changed since the mesh in use was built, that mesh stays and the crowd walks on undisturbed.
    void Rebuild();

    void Start() override;
    void OnDestroy() override;

private:
    NavMeshInput InputNow() const;

    NavMeshInput built_;  // what the mesh in use was built from
};

}  // namespace gy
