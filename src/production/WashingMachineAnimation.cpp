/*
 * Builds both brushes' spin once in Awake, replays it with the sprays on each start, and applies a
 * cargo type to the body and the brushes. Brushes and sprays left unset are skipped.
 */
#include "production/WashingMachineAnimation.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "production/CargoMaterialSlots.h"

namespace gy {

namespace {
constexpr float kFullTurn = 360.0f;

// A whole turn about the brush's own vertical, passing 360 so it spins instead of standing still.
Tween Spin(Transform& washer, float turn, float duration) {
    // The target is the present angle plus the turn: from y = 30 the right brush goes to 390 and
    // the left to -330.
    Vec3 to = washer.localEulerAngles();
    to.y += turn;
    return TweenLocalRotate(washer, to, duration, RotateMode::Beyond360);
}

// The cache is passed by reference so the result lands in the caller's member; a failed lookup is
// tried again next time.
MeshRenderer* RendererOf(Transform* washer, MeshRenderer*& cached) {
    if (!cached && washer) cached = washer->GetComponent<MeshRenderer>();
    return cached;
}
}  // namespace

void WashingMachineAnimation::Awake() {
    Sequence spin = Sequence::Create();
    if (rightWasher) spin.Append(Spin(*rightWasher, kFullTurn, animTime));
    // Join starts this turn alongside the one just appended, where Append would make the brushes
    // spin one after the other.
    if (leftWasher) spin.Join(Spin(*leftWasher, -kFullTurn, animTime));
    KeepMotion(spin);
}

MeshRenderer* WashingMachineAnimation::RightWasherRnd() { return RendererOf(rightWasher, rightWasherRnd); }
MeshRenderer* WashingMachineAnimation::LeftWasherRnd() { return RendererOf(leftWasher, leftWasherRnd); }

void WashingMachineAnimation::DoAnimation() {
    SequenceMachineAnimation::DoAnimation();
    for (ParticleSystem* spray : particles) {
        if (spray) spray->Play();
    }
}

void WashingMachineAnimation::Setup(CargoType type) {
    CargoMaterialSlots::Apply(meshRenderer, matIndex, type);
    CargoMaterialSlots::Apply(RightWasherRnd(), washerMatIndex, type);
    CargoMaterialSlots::Apply(LeftWasherRnd(), washerMatIndex, type);
}

}  // namespace gy
