/*
 * The first enabling collects the slots and gives each its target and flight time. Init then hangs
 * a pooled icon on each slot and activates it, which starts the flight; the slot's onComplete
 * leads to Land, which bumps the target and puts icon and slot away for the next Init.
 */
#include "ui/MoneyIconGroup.h"

#include "frame/Helper.h"
#include "frame/ObjectPooler.h"
#include "frame/PlayerSettings.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "ui/MoneyIconAnimations.h"

namespace gy {

namespace {
constexpr float kLandedScale = 1.1f;
constexpr float kLandedTime = 0.2f;
constexpr float kBurstResetTime = 2.5f;
}  // namespace

void MoneyIconGroup::OnEnable() {
    if (built_) return;
    built_ = true;
    for (Transform* child : transform().children()) {
        auto* slot = child->gameObject().GetComponent<MoneyIconAnimations>();
        if (!slot) continue;
        slot->target = target;
        // Differing times spread the landings out.
        slot->duration = Random::Range(1.5f, 1.8f);
        anims.push_back(slot);
    }
}

void MoneyIconGroup::Init() {
    ObjectPooler* pool = ObjectPooler::Instance();
    for (MoneyIconAnimations* slot : anims) {
        GameObject* icon = pool ? pool->Spawn("MoneyIcon", &slot->transform()) : nullptr;
        slot->gameObject().SetActive(true);
        // Drops the listener of an earlier burst, which holds that burst's icon and would run Land
        // a second time.
        slot->onComplete.Clear();
        slot->onComplete.Add([this, slot, icon] { Land(*slot, icon); });
    }
    Transform* landing = target;
    // A last reset after all landings: the longest flight and its bump take 1.8 + 0.2 = 2 s.
    StartCoroutine(Helper::InvokeAction([landing] { if (landing) landing->SetLocalScale(Vec3::one()); }, kBurstResetTime));
}

void MoneyIconGroup::Land(MoneyIconAnimations& slot, GameObject* icon) {
    Transform* landing = PlayerSettings::ReducedMotion() ? nullptr : target;  // the bump is a punch too
    if (landing) landing->SetLocalScale(Vec3::one() * kLandedScale);
    StartCoroutine(Helper::InvokeAction([landing] { if (landing) landing->SetLocalScale(Vec3::one()); }, kLandedTime));
    // The icon goes back to the ring hidden, so the next burst's slot does not carry an old copy along.
    if (icon && icon->transform().parent() == &slot.transform()) icon->SetActive(false);
    slot.gameObject().SetActive(false);
}

}  // namespace gy
