#pragma once

#include <string>

#include "carrying/CargoType.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace gy {

class Image;
class VirtualCamera;

// A stand-and-wait zone: once the player has stood in it (still, unless told otherwise) for playerWaitTime,
// the wait completes: the zone's camera takes the view and OnEnterTrigger is raised, once per visit.
// Leaving after that raises OnExitTrigger and gives the view back. Only the player's own body counts.
class PlayerInsideTrigger : public Component {
public:
    bool isPlayerInside = false;  // kept by the trigger's own enter and exit, which wake its Update
    Image* fillerImage = nullptr;  // a radial fill showing the wait
    VirtualCamera* targetCamera = nullptr;
    float playerWaitTime = 2.0f;
    float playerWaitElapsedTime = 0.0f;
    float moneySpendWaitTime = 0.0f;
    bool isActive = true;
    bool cameraTrigger = false;  // the wait has completed during this visit
    int currentMoney = 0;
    float currentFillAmount = 0.0f;
    Signal<> OnEnterTrigger;
    Signal<> OnExitTrigger;
    CargoType targetType = CargoType::BLUE;
    bool canColorChange = false;
    bool shouldPlayerStop = true;
    bool sendEventOnTriggered = false;
    std::string eventId;

    // Tints the fill in the colour of `type`.
    void Setup(CargoType type);
    void ResetTimer();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void CompleteWait();
    void ReleaseCamera();
    void SetFill(float amount);
};

}  // namespace gy
