#include "carrying/ResourceItem.h"

#include "carrying/Cargo.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace gy {

namespace {
constexpr Vec3 kPickedPunch{0.3f, 0.3f, 0.3f};
constexpr float kPickedPunchDuration = 0.2f;
constexpr int kPickedPunchVibrato = 1;
constexpr float kPickedPunchElasticity = 0.1f;
}  // namespace

void ResourceItem::Awake() {
    layerMask = LayerMask::GetMask({"ConveyorItem"});
    // The parking area subscribes when the car parks: made now, that costs no allocation in play.
    OnCarPicked.Reserve(1);
    OnItemPicked.Reserve(1);
    rayNear_.MakeRoom();  // and the spacing ray's first cast on a belt costs none either
}

void ResourceItem::OnRecycled() {
    SetColliderTrigger(false);  // a parked car's; a box on the belt is solid
    isPickable = false;
    currentType = CargoType::BLUE;
    OnCarPicked.Clear();
    OnItemPicked.Clear();
}

void ResourceItem::OnEnable() { SetColliderActive(false); }

void ResourceItem::OnDisable() { ResetItem(); }

void ResourceItem::Update() {
    // Off the belt an item has nothing to look out for each frame: it rests until SetBelt.
    if (!isBelt) {
        SetUpdateResting(true);
        return;
    }
    const Vec3 origin = transform().position() + Vec3::up() * kBeltRayHeight;
    Collider* met = Physics::RaycastAny(origin, transform().forward(), kBeltRayLength, layerMask, true,
                                        blocker_.get(), &rayNear_);
    canMove = met == nullptr;
    if (blocker_.get() != met) blocker_ = met;
}

void ResourceItem::SetCargoType(CargoType type) {
    ResetItem();
    transform().SetLocalScale(Vec3::one() * kScale);
    currentType = type;
    cargo->Setup(type);
    cargo->SwitchCarModelToCargo();
}

void ResourceItem::SetBelt() {
    isBelt = true;
    rayNear_.Forget();  // a new ride, maybe on another belt
    SetUpdateResting(false);
    SetColliderActive(true);
}

void ResourceItem::SetParkingArea() {
    isBelt = false;
    SetColliderTrigger(true);
    isInPark = true;
    cargo->isProduced = true;
}

void ResourceItem::SetShowRoom() {
    isBelt = false;
    SetColliderActive(false);
}

void ResourceItem::SetCarPicked() {
    isBelt = false;
    isInPark = false;
    canMove = true;
    SetColliderActive(false);
    RaiseOnce(OnCarPicked);
    // A punch begun over an unfinished one would end at the other's mid-swing scale and keep it.
    CompleteTweens(&transform());
    TweenPunchScale(transform(), kPickedPunch, kPickedPunchDuration, kPickedPunchVibrato, kPickedPunchElasticity);
}

void ResourceItem::SetPickable() {
    SetColliderActive(true);
    SetColliderTrigger(true);
    isPickable = true;
}

void ResourceItem::SetPicked() {
    SetColliderActive(false);
    SetColliderTrigger(false);
    RaiseOnce(OnItemPicked);
    isPickable = false;
}

void ResourceItem::SetVisibility(bool active) { cargo->SetActiveMetalCube(active); }

void ResourceItem::ResetItem() {
    SetColliderActive(false);
    if (cargo) {
        cargo->CloseAll();
        cargo->StopTweening();
    }
    isBelt = false;
    isProcess = false;
    canMove = false;
    isInPark = false;
    transform().SetLocalScale(Vec3::one() * kScale);
}

void ResourceItem::SetColliderActive(bool active) {
    if (col) col->gameObject().SetActive(active);
}

void ResourceItem::SetColliderTrigger(bool trigger) {
    if (col) col->SetTrigger(trigger);
}

void ResourceItem::RaiseOnce(Signal<>& signal) {
    if (!signal.HasSubscribers()) return;
    signal.Raise();
    signal.Clear();
}

}  // namespace gy
