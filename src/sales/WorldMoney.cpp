/*
 * Takes a pile through its cycle of being taken, thrown or placed, collected and reset. Both spawn
 * methods go through Take, which settles and resets the pile before they position it. isPickable
 * opens the pile to SetPicked; isPicked closes it again and tells Recycle that a running tween is
 * the flight to the vehicle.
 */
#include "sales/WorldMoney.h"

#include <utility>

#include "frame/ObjectPooler.h"
#include "frame/RandomExtensions.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "sales/PlayerCurrency.h"

namespace gy {

void WorldMoney::Awake() {
    // The instance id keeps the tween ids of different piles apart: instance 42 gets "42Jump" and
    // "42Rotate", so SetPicked can stop one pile's throw by id.
    const std::string instance = std::to_string(gameObject().GetInstanceID());
    jumpTweenId_ = instance + std::string(jumpID);
    rotateTweenId_ = instance + std::string(rotateID);
}

void WorldMoney::OnDisable() {
    KillTweens(&transform());
    ResetObject();
}

WorldMoney* WorldMoney::Take(std::string_view id, Transform* parent) {
    ObjectPooler* pooler = ObjectPooler::Instance();
    if (!pooler) {
        Log::Debug("ObjectPooler missing !");
        return nullptr;
    }
    GameObject* object = parent ? pooler->Spawn(id, parent) : pooler->Spawn(id, Vec3::zero());
    WorldMoney* money = object ? object->GetComponent<WorldMoney>() : nullptr;
    if (!money) {
        Log::Debug("{} missing !", id);
        return nullptr;
    }
    money->Recycle();
    return money;
}

void WorldMoney::Recycle() {
    // This has to come first: ResetObject, also reached through OnDisable when the pile is hidden,
    // drops the callback without running it, and the grid place would stay taken.
    if (OnPicked) std::exchange(OnPicked, nullptr)();
    if (isPicked && IsTweening(&transform())) {
        // Still flying onto the vehicle: land it now (credit, hide), then take it up again.
        CompleteTweens(&transform());
        gameObject().SetActive(true);
    }
    ResetObject();
}

WorldMoney* WorldMoney::SpawnMoneyWithJump(std::string_view id, Transform* parent, bool closeAfterJump, Vec3 spawnPos,
                                           Vec3 endPos, Vec3 forward) {
    WorldMoney* money = Take(id, parent);
    if (!money) return nullptr;
    Transform& pile = money->transform();
    // Take leaves the pile at kParkedPosition, so the starting point must be set before the jump
    // is created.
    pile.SetPosition(spawnPos);
    pile.SetForward(RandomExtensions::GetRandomDirXZ());
    TweenJump(pile, endPos, kJumpPower, 1, kJumpDuration)
        .SetId(money->jumpTweenId_)
        .OnComplete([money, closeAfterJump] { money->Land(closeAfterJump); });
    // The turn lasts 0.65 s and the jump 0.7 s, so the pile already faces its final way when it
    // lands.
    TweenRotate(pile, Quat::LookRotation(forward).eulerAngles(), kRotateDuration, RotateMode::Beyond360)
        .SetId(money->rotateTweenId_);
    return money;
}

WorldMoney* WorldMoney::SpawnMoney(std::string_view id, Vec3 spawnPos, Vec3 forward, Transform* parent) {
    WorldMoney* money = Take(id, parent);
    if (!money) return nullptr;
    money->transform().SetPositionAndRotation(spawnPos, Quat::LookRotation(forward));
    money->isPickable = true;
    return money;
}

void WorldMoney::Land(bool closeAfterJump) {
    if (closeAfterJump) {
        gameObject().SetActive(false);
    } else {
        isPickable = true;
    }
}

void WorldMoney::SetPicked() {
    if (!isPickable || isPicked) return;
    // Looked up before any state changes, so a pile touched while there is no player currency
    // stays collectable.
    PlayerCurrency* currency = PlayerCurrency::OfPlayer();
    if (!currency) return;
    if (trigger) trigger->SetEnabled(false);
    isPicked = true;
    KillTweens(jumpTweenId_);
    KillTweens(rotateTweenId_);
    currency->GainWorldMoney(this, moneyAmount);
    if (OnPicked) std::exchange(OnPicked, nullptr)();
}

void WorldMoney::ResetObject() {
    OnPicked = nullptr;
    if (trigger) trigger->SetEnabled(true);
    isPicked = false;
    isPickable = false;
    transform().SetPosition(kParkedPosition);
}

}  // namespace gy
