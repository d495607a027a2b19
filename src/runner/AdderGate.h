#pragma once

#include "runner/BeneficialGate.h"

namespace gy {

class ParticleSystem;
class Text;

// Adds a random number of cars, drawn anew each time the gate is enabled, on its first pass; its price
// text flies up and the gate sinks away.
class AdderGate : public BeneficialGate {
public:
    static constexpr float kFlyHeight = 5.0f;
    static constexpr float kFlyDuration = 1.0f;
    static constexpr float kSinkY = -5.0f;
    static constexpr float kSinkDuration = 1.0f;

    int minAddAmount = 1;
    int maxAddAmount = 5;  // inclusive
    Text* amountText = nullptr;
    Text* flyingPriceText = nullptr;  // its parent flies off when the gate is passed
    ParticleSystem* gateParticle = nullptr;

    void GoThroughTheGate(CollectableCar* car) override;
    void OnEnable() override;

private:
    void FlyPriceText();
};

}  // namespace gy
