#pragma once

#include <array>

#include "carrying/CargoType.h"
#include "carrying/Vehicle.h"
#include "frame/IRecyclable.h"
#include "platform/scene/Component.h"

namespace gy {

class ParticleSystem;

// The look of an item: for each colour a set of models that the line's machines advance one stage at a time,
// from a metal cube to a painted car on wheels.
class Cargo : public Component, public IRecyclable {
public:
    static constexpr float kScaleUpDelay = 0.4f;
    static constexpr float kScaleUpDuration = 0.25f;

    std::array<Vehicle, kCargoTypeCount> cars;  // in CargoType order
    ParticleSystem* modelSwitchParticle = nullptr;
    Vehicle* vehicle = &cars[0];  // the models of the item's colour, chosen by Setup
    // Set once the car has left its line for parking; cleared when the item is recycled.
    bool isProduced = false;

    bool IsProduced() const { return isProduced; }

    // Hides every model of every colour and picks the models of `type`, putting on its paints (the stretched
    // part keeps its height).
    void Setup(CargoType type);
    // As built: the first colour's models and paint, no sparks left over.
    void OnRecycled() override;
    void SwitchCarModelToCargo();
    void SwitchCargoToAlVehicle();
    void OpenWheels();
    void SwitchAlVehicleToScaleUp();
    void SwitchAlVehicleToPainted();
    void SetActiveMetalCube(bool active);
    void CloseAll();
    // Stops the tweens aimed at this model's own transform.
    void StopTweening();

private:
    void ShowAtOrigin(GameObject* model);
    void PlaySwitchParticle();
};

}  // namespace gy
