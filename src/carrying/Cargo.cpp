/*
 * Swaps the models of one item from stage to stage, working on the Vehicle entry that Setup last
 * chose. Setup hides everything before it picks a colour; the later switches hide the model they
 * replace, play the particle and show the next one. Missing models and particles are skipped.
 */
#include "carrying/Cargo.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ValueTweens.h"

namespace gy {

namespace {
void Show(GameObject* model, bool active) {
    if (model) model->SetActive(active);
}
}  // namespace

void Cargo::Setup(CargoType type) {
    CloseAll();
    // The pointer aims into this object's own array; at throws for a type outside it.
    vehicle = &cars.at(static_cast<std::size_t>(type));
    for (const Repaint& paint : vehicle->paints) {
        if (!paint.renderer) continue;
        if (paint.material) paint.renderer->SetMaterial(paint.material);
        if (paint.mesh) paint.renderer->mesh = paint.mesh;
    }
}

void Cargo::OnRecycled() {
    Setup(CargoType::BLUE);
    isProduced = false;
    if (modelSwitchParticle) modelSwitchParticle->Stop(true);
}

void Cargo::SwitchCarModelToCargo() { ShowAtOrigin(vehicle->metalCube); }

void Cargo::SwitchCargoToAlVehicle() {
    Show(vehicle->metalCube, false);
    PlaySwitchParticle();
    ShowAtOrigin(vehicle->alVehicle);
}

void Cargo::OpenWheels() {
    for (GameObject* wheel : vehicle->wheels) Show(wheel, true);
}

void Cargo::SwitchAlVehicleToScaleUp() {
    Transform* part = vehicle->scaleUpObject;
    if (!part) return;
    // The tween holds the part itself, not the vehicle pointer, so a later Setup cannot turn a
    // running stretch onto another colour's model. Only y changes; x and z are read afresh at each
    // step.
    TweenTo([part] { return part->localScale().y; },
            [part](float y) {
                Vec3 scale = part->localScale();
                scale.y = y;
                part->SetLocalScale(scale);
            },
            vehicle->maxYScale, kScaleUpDuration)
        .SetDelay(kScaleUpDelay)
        .SetEase(Ease::OutQuart)
        .SetTarget(part);
}

void Cargo::SwitchAlVehicleToPainted() {
    Show(vehicle->alVehicle, false);
    PlaySwitchParticle();
    ShowAtOrigin(vehicle->paintedVehicle);
}

void Cargo::SetActiveMetalCube(bool active) { Show(vehicle->metalCube, active); }

// Goes through each colour, not just the current one, so nothing of the former colour stays
// visible when Setup changes it.
void Cargo::CloseAll() {
    for (Vehicle& car : cars) {
        for (GameObject* wheel : car.wheels) Show(wheel, false);
        Show(car.alVehicle, false);
        Show(car.paintedVehicle, false);
        Show(car.metalCube, false);
    }
}

void Cargo::StopTweening() { KillTweens(&transform()); }

void Cargo::ShowAtOrigin(GameObject* model) {
    if (!model) return;
    model->SetActive(true);
    model->transform().SetLocalPosition(Vec3::zero());
}

void Cargo::PlaySwitchParticle() {
    if (modelSwitchParticle) modelSwitchParticle->Play();
}

}  // namespace gy
