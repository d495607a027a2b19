#pragma once

#include "platform/core/Signal.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace gy {

class Image;
class Text;
class VirtualCamera;

// The pay-to-unlock pad of an area. Once the player has held still on it for playerWaitTime, the area camera
// takes the view and the price is paid out of the player's purse in payments of a sixtieth, one every
// spendInterval; when the paid fraction passes 1 the area unlocks and the pad shrinks away. Only the
// player's own body counts, and moving restarts the wait.
class UnlockableTrigger : public Component {
public:
    static constexpr float kShrinkDuration = 0.5f;

    float playerWaitTime = 2.0f;
    float spendInterval = 0.2f;
    int levelId = 1;      // the area level that selects the price
    int initMoney = 50;   // the full price, from the price table once restored
    int spawnAmount = 0;  // one payment
    int currentMoney = 0; // the price still to pay when restored
    float currentFillAmount = 0.0f;  // the paid fraction
    bool isActive = true;
    bool isPlayerInside = false;
    bool cameraTrigger = false;  // payments have started and the area camera is on
    float playerWaitElapsedTime = 0.0f;
    float moneySpendWaitTime = 0.0f;
    Image* fillerImage = nullptr;   // radial
    Text* moneyText = nullptr;
    VirtualCamera* targetCamera = nullptr;

    Signal<> OnUnlocked;
    Signal<float> OnMoneyUpdate;  // the paid percentage
    Signal<> OnEnter;             // payments start
    Signal<> OnExit;              // the player left

    // From a saved percentage: 100 or more hides the pad for good.
    void SetProgression(float progression);
    // Shows a paid fraction; past 1 the area unlocks.
    void UpdateUnlockableStatus(float amount);
    // The money still to pay at a paid fraction (the figure the label shows), never below 0.
    int RemainingAt(float amount) const;
    void ResetTimer();
    // Gives the view back if this pad took it.
    void ReleaseCamera();

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void StartPaying();
    void Pay(int payment);
    void ShowRemaining(int money);
    void Unlock();
    Routine Disappear();
};

}  // namespace gy
