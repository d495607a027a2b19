#pragma once

#include <vector>

namespace gy {

class GameObject;
class Transform;

// The models of one colour inside a Cargo, one per stage of the line; all belong to the item's tree.
struct Vehicle {
    GameObject* metalCube = nullptr;
    GameObject* alVehicle = nullptr;  // the pressed, unpainted body
    GameObject* paintedVehicle = nullptr;
    std::vector<GameObject*> wheels;
    // Stretched upward by the scale-up machine.
    Transform* scaleUpObject = nullptr;
    float maxYScale = 0.85f;
};

}  // namespace gy
