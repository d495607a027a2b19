#include "ui/CurrencyUI.h"

#include <cmath>
#include <algorithm>

#include "frame/GameEconomy.h"
#include "frame/ObjectPooler.h"
#include "frame/PlayerSettings.h"
#include "frame/TweenExtension.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ValueTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/MoneyIconGroup.h"

namespace gy {

namespace {
constexpr const char* kIconTag = "MoneyIcon";
constexpr float kBurstCountDelay = 1.25f;
constexpr float kArrivalSettle = 0.04f;
constexpr float kSpendIconTail = 0.1f;
constexpr int kDrawOrderAboveHud = 100;
// Summed frame times drift: a wait is over a hair early rather than a frame late.
constexpr double kWaitTolerance = 1e-4;

// A copy taken from the ring may still be flying from its last use: stop that first.
GameObject* SpawnIcon(Transform* parent) {
    ObjectPooler* pool = ObjectPooler::Instance();
    GameObject* icon = pool && parent ? pool->Spawn(kIconTag, parent) : nullptr;
    if (icon) {
        KillTweens(icon);
        icon->transform().SetLocalScale(Vec3::one());
        if (auto* image = icon->GetComponentInChildren<Image>()) image->color = image->color.WithAlpha(1.0f);
    }
    return icon;
}
}  // namespace

void CurrencyUI::Awake() {
    moneyIconGroup = GetComponentInChildren<MoneyIconGroup>(true);
    if (Transform* holder = transform().Find("PlayerMoney")) {
        moneyText = holder->gameObject().GetComponentInChildren<Text>(true);
    }
    ShowMoney(GameEconomy::PlayerMoney());
    if (gameObject().activeInHierarchy()) {
        if (ObjectPooler* pool = ObjectPooler::Instance()) pool->AddToPool(kIconTag, iconTemplate, kIconPoolSize);
    }
    cam = Camera::main();
    transform().SetSiblingIndex(kDrawOrderAboveHud);
    arrivals_.reserve(kIconPoolSize);
    // Flying icons are children of the counter while they fly.
    transform().ReserveChildren(transform().childCount() + kIconPoolSize);
}

void CurrencyUI::Update() {
    const double now = Time::unscaledTime();
    const long frame = Time::frameCount();
    for (Arrival& arrival : arrivals_) {
        if (frame <= arrival.startFrame || now + kWaitTolerance < arrival.until) continue;
        if (!arrival.settled) {
            arrival.settled = true;
            arrival.until = now + moneyAnimationDuration;
            arrival.startFrame = frame;
        } else {
            ShowMoney(arrival.balance);
            arrival.startFrame = -1;  // done
        }
    }
    std::erase_if(arrivals_, [](const Arrival& arrival) { return arrival.startFrame < 0; });
}

// Like a routine, an arrival ends when the counter is hidden.
void CurrencyUI::OnDisable() { arrivals_.clear(); }

void CurrencyUI::ShowMoney(int amount) {
    if (moneyText) moneyText->text = "$" + GameEconomy::GetMoneyText(amount);
}

void CurrencyUI::PunchTarget() {
    if (!target || PlayerSettings::ReducedMotion()) return;
    CompleteTweens(target);
    TweenPunchScale(*target, Vec3::one() * 0.9f, 0.2f, 2, 0.5f);
}

void CurrencyUI::AddMoney(int amount) { StartCoroutine(BurstRoutine(amount)); }

Routine CurrencyUI::BurstRoutine(int amount) {
    const int current = GameEconomy::PlayerMoney();
    GameEconomy::AdjustPlayerMoney(amount);
    // What was saved, not current + amount: the balance stops at the largest amount instead of wrapping.
    const int next = GameEconomy::PlayerMoney();
    if (moneyIconGroup) moneyIconGroup->Init();
    co_await WaitRealtime{kBurstCountDelay};
    const Tween count = TweenTo([current] { return static_cast<float>(current); },
                                [this](float value) { ShowMoney(static_cast<int>(std::ceil(value))); },
                                static_cast<float>(next), moneyAnimationDuration)
                            .SetEase(Ease::OutCubic)
                            .SetTarget(this)
                            .OnComplete([this, next] { ShowMoney(next); });
    co_await count;
}

void CurrencyUI::AddMoney(int amount, Vec3 from, bool /*multiple*/) {
    if (amount == 0) return;
    GameEconomy::AdjustPlayerMoney(amount);
    // A hidden counter has nothing to show, but what was collected is the player's all the same.
    if (!gameObject().activeInHierarchy()) return;
    const int next = GameEconomy::PlayerMoney();
    if (!cam) cam = Camera::main();
    GameObject* icon = cam && target ? SpawnIcon(&transform()) : nullptr;
    if (icon) {
        // A screen-space canvas's world space is screen pixels, so the screen point is the icon's position.
        const Vec3 screen = cam->WorldToScreenPoint(from);
        icon->transform().SetPositionAndRotation({screen.x, screen.y, 0.0f}, transform().rotation());
        TweenMove(icon->transform(), target->position(), moneyAnimationDuration)
            .SetEase(Ease::InBack)
            .SetId("icon")
            .OnComplete([this, icon, next] {
                PunchTarget();
                if (ObjectPooler* pool = ObjectPooler::Instance()) pool->Return(*icon);
                else icon->SetActive(false);
                ShowMoney(next);
            });
    }
    arrivals_.push_back({next, static_cast<double>(Time::unscaledTime()) + kArrivalSettle, Time::frameCount(), false});
}

void CurrencyUI::SpendMoney(int amount, bool isIconAnimated, bool isTextAnimated) {
    const int current = GameEconomy::PlayerMoney();
    GameEconomy::AdjustPlayerMoney(-amount);
    // The saved balance stops at 0, so the text never shows less than the player has.
    const int next = GameEconomy::PlayerMoney();
    if (isTextAnimated) {
        CompleteTweens("SpendMoney");
        TweenTo([current] { return static_cast<float>(current); },
                [this](float value) { ShowMoney(static_cast<int>(std::ceil(value))); }, static_cast<float>(next),
                moneyAnimationDuration)
            .SetEase(Ease::OutCubic)
            .SetId("SpendMoney")
            .SetTarget(this);
    } else {
        ShowMoney(next);
    }
    if (isIconAnimated) StartCoroutine(SpendIconRoutine());
}

Routine CurrencyUI::SpendIconRoutine() {
    GameObject* icon = SpawnIcon(target);
    Image* image = icon ? icon->GetComponentInChildren<Image>() : nullptr;
    if (icon) {
        Transform& moving = icon->transform();
        const Vec3 to{Random::Range(-100.0f, 100.0f), -Random::Range(200.0f, 300.0f), 0.0f};
        const Tween spin = TweenLocalRotate(moving, {0.0f, 0.0f, 360.0f}, Random::Range(0.5f, 1.0f),
                                            RotateMode::Beyond360)
                               .SetEase(Ease::OutCubic)
                               .SetLoops(-1, LoopType::Incremental)
                               .SetId("moneyRotate0");
        // Only this icon's own spin ends: another spending's icon may be tumbling under the same id.
        TweenLocalMove(moving, to, moneyAnimationDuration).SetEase(Ease::OutCubic).OnComplete([spin] { spin.Kill(); });
        if (image) {
            TweenExtension::DOAlpha(*image, 0.0f, moneyAnimationDuration).OnComplete([icon, image] {
                icon->SetActive(false);
                image->color = image->color.WithAlpha(1.0f);
            });
        }
    }
    co_await WaitRealtime{kSpendIconTail};
}

}  // namespace gy
