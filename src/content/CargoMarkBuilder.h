#pragma once

#include <memory>

#include "carrying/CargoType.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

namespace gy {

class GameObject;
class Mesh;
class MeshRenderer;
class Transform;

// The cargo's shape mark in the world: a white slab with a dark rim, so it reads on every paint and in
// grey. One shared mesh per colour, drawn with the same two materials, so marks batch.

// The mark's mesh, 1 across and lying in X, Z with its face up: submesh 0 the rim, 1 the face.
std::shared_ptr<Mesh> CargoMarkMesh(CargoType type);
// A mark of `type`, `size` across, at `position` under `parent` (local), turned by `rotation` (a sign
// standing up turns it to face its viewers). Runner gates and any other coloured thing wear it this way.
MeshRenderer* AddCargoMark(Transform& parent, CargoType type, Vec3 position, float size,
                           const Quat& rotation = Quat::identity());

}  // namespace gy
