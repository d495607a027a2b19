/*
 * Draws the gate's number of cars when it is enabled and hands that number to the stack manager on
 * the first pass. Both labels are written from the same draw, so the player gets the number shown.
 */
#include "runner/AdderGate.h"

#include <string>

#include "platform/core/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "runner/CollectableCarStackManager.h"

namespace gy {

void AdderGate::OnEnable() {
    // The upper bound is exclusive, hence the + 1: limits 1 and 5 call Range(1, 6) and give 1 to
    // 5.
    amount = Random::Range(minAddAmount, maxAddAmount + 1);
    const std::string label = "+" + std::to_string(amount);
    if (amountText) amountText->text = label;
    if (flyingPriceText) flyingPriceText->text = label;
}

void AdderGate::GoThroughTheGate(CollectableCar* /*car*/) {
    if (!TakeFirstPass()) return;
    if (gateParticle) gateParticle->Play();
    // Detaches the text from the gate before the sinking starts, so it is not dragged down as
    // well.
    FlyPriceText();
    TweenMoveY(transform(), kSinkY, kSinkDuration).SetEase(Ease::InOutBack);
    if (CollectableCarStackManager* stack = CollectableCarStackManager::Instance())
        stack->AddCarAsync(amount);
}

void AdderGate::FlyPriceText() {
    Transform* flyer = flyingPriceText ? flyingPriceText->transform().parent() : nullptr;
    if (!flyer) return;
    flyer->SetParent(nullptr, true);
    flyer->gameObject().SetActive(true);
    GameObject* flying = &flyer->gameObject();
    TweenMoveY(*flyer, flyer->position().y + kFlyHeight, kFlyDuration)
        .SetEase(Ease::Linear)
        .OnComplete([flying] { Destroy(flying); });
}

}  // namespace gy
