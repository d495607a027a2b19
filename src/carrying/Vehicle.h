#pragma once

#include <memory>
#include <vector>

namespace gy {

class GameObject;
struct Material;
class Mesh;
class MeshRenderer;
class Transform;

// A material (or a shape: the colour's mark) that a colour puts on a renderer it shares with the other
// colours; an empty one leaves the renderer's own.
struct Repaint {
    MeshRenderer* renderer = nullptr;
    std::shared_ptr<Material> material;
    std::shared_ptr<Mesh> mesh;
};

// The models of one colour inside a Cargo, one per stage of the line. The colours of an item may share the
// same model objects and differ only in `paints`, which Cargo::Setup applies when it picks the colour: that
// keeps an item a handful of objects instead of a tree per colour.
struct Vehicle {
    GameObject* metalCube = nullptr;
    GameObject* alVehicle = nullptr;  // the pressed, unpainted body
    GameObject* paintedVehicle = nullptr;
    std::vector<GameObject*> wheels;
    // Stretched upward by the scale-up machine.
    Transform* scaleUpObject = nullptr;
    float maxYScale = 0.85f;
    std::vector<Repaint> paints;
};

}  // namespace gy
