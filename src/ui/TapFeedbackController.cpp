/*
 * Awake builds a fixed set of rings from the template, and Update plays the next one at each press
 * made while no level is being played. The rings are reused in turn, so a press creates no
 * objects.
 */
#include "ui/TapFeedbackController.h"

#include "frame/LevelManager.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "ui/TapFeedback.h"

namespace gy {

void TapFeedbackController::Awake() {
    for (int i = 0; i < kRingCount; ++i) {
        GameObject* ring = Templates::Make(ringTemplate, &transform());
        auto* feedback = ring ? ring->GetComponent<TapFeedback>() : nullptr;
        // A template that yields no ring ends the setup; PlayParticle ignores presses while the
        // list is empty.
        if (!feedback) return;
        ring->SetActive(false);
        particleList.push_back(feedback);
    }
    UpdateParticles();
}

void TapFeedbackController::UpdateParticles() {
    for (TapFeedback* ring : particleList) ring->InitParticle(particleColor, timeCurve, animationTime, size);
}

void TapFeedbackController::Update() {
    if (Input::primaryPressed() && !LevelManager::IsLevelPlaying) {
        const Vec2 touch = Input::mousePosition();
        PlayParticle({touch.x, touch.y, 0.0f});
    }
}

// Screen-space canvases measure their world in screen pixels, so a touch point is a ring position.
void TapFeedbackController::PlayParticle(Vec3 position) {
    if (particleList.empty()) return;
    TapFeedback* ring = particleList[particleQueue];
    // With three rings the order is 0, 1, 2, 0, so the ring played longest ago is taken, even if
    // still spreading.
    particleQueue = (particleQueue + 1) % particleList.size();
    ring->PlayParticle(position);
}

}  // namespace gy
