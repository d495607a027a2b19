/*
 * Runs the store screen: it opens one tab, offers that tab's random unlock for money or a rewarded
 * video, and plays the draw among its locked items. InitStore leads through InitTab, which sets up
 * the buttons, to Show, which starts listening to the player's money; Hide ends that. Both ways of
 * paying meet in InitRandomUnlock, which blocks touches until EndUnlock. The remaining methods
 * unlock or count items by tab id for callers outside the screen.
 */
#include "store/StoreSystem.h"

#include <algorithm>

#include "frame/EnumerableExtensions.h"
#include "frame/GameEconomy.h"
#include "frame/HapticManager.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "store/Content3DRenderSystem.h"
#include "store/RewardedAdFaker.h"
#include "store/Unlockable.h"
#include "store/UnlockableCluster.h"
#include "ui/CurrencyUI.h"
#include "ui/UIManager.h"

namespace gy {

namespace {
constexpr float kHighlightScale = 1.1f;
constexpr float kHighlightSeconds = 0.3f;
// Shorter than the 0.3 s bounce, so in the roulette the next item starts before the last one has
// settled.
constexpr float kRouletteStep = 0.2f;

gy::CurrencyUI* Counter() {
    UIManager* manager = UIManager::Instance();
    return manager ? manager->CurrencyUI() : nullptr;
}

void SetShown(Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void SetUsable(Button* button, bool usable) {
    if (button) button->interactable = usable;
}

void ClearActions(Button* button) {
    if (button) button->onClick.Clear();
}

// A short bounce that draws the eye to an item; `then` runs once it has settled back.
Tween Highlight(Transform& item, std::function<void()> then = {}) {
    // The tween ends at scale 1.1, so the completion puts the scale back to 1 before `then` runs.
    // It holds the item by reference, so the item must outlive the tween.
    return TweenScale(item, kHighlightScale, kHighlightSeconds)
        .SetEase(Ease::OutBounce)
        .SetId(item.gameObject().GetInstanceID())
        .OnComplete([&item, then = std::move(then)] {
            item.SetLocalScale(Vec3::one());
            if (then) then();
        });
}

bool Excluded(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

StoreSystem* StoreSystem::FromUIManager() {
    UIManager* manager = UIManager::Instance();
    // Null without a UI manager, and also when the manager's store is of another type; callers
    // check for it.
    return manager ? dynamic_cast<StoreSystem*>(manager->StoreSystem()) : nullptr;
}

void StoreSystem::Init() {
    for (UnlockableCluster* cluster : unlockableClusters) cluster->CheckReferenceAssignments();
    // Refreshes come often (every access through the UI manager); the buttons must act once per press.
    if (buttonsWired_) return;
    buttonsWired_ = true;
    if (getRewardedMoneyButton) {
        getRewardedMoneyButton->onClick.Add([this] {
            Log::Debug("RW +${}", playerMoneyRewardAmount);
            // The money comes back by way of RewardManager, which hears this request and calls
            // GiveMoneyReward.
            RewardedAdFaker::ShowRewarded(RewardedAdResult::Finished, RewardedAdPurpose::GetMoney);
        });
    }
    if (backButton) backButton->onClick.Add([this] { Hide(); });
}

int StoreSystem::IndexOf(const UnlockableCluster& cluster) const {
    const auto it = std::find(unlockableClusters.begin(), unlockableClusters.end(), &cluster);
    return it == unlockableClusters.end() ? -1 : static_cast<int>(it - unlockableClusters.begin());
}

void StoreSystem::InitStore(int tabIndex) {
    gameObject().SetActive(true);
    InitTab(tabIndex);
}

void StoreSystem::InitTab(int index) {
    // This runs again at each tab change, so old actions are cleared first; otherwise they would
    // add up and one press would buy several times.
    for (Button* button : {randomRewardedUnlockButton, randomPurchaseUnlockButton}) {
        ClearActions(button);
        SetUsable(button, false);
        SetShown(button, false);
    }
    // An index that matches no tab hides them all and leaves currentCluster as it was.
    for (int i = 0; i < static_cast<int>(unlockableClusters.size()); ++i) {
        UnlockableCluster* cluster = unlockableClusters[static_cast<std::size_t>(i)];
        if (i != index) {
            cluster->Hide();
            continue;
        }
        currentCluster = cluster;
        cluster->Init();
        // With nothing left to unlock, both buttons stay hidden.
        if (GetClusterLockedCount(*cluster) > 0) {
            if (cluster->type == UnlockableClusterType::OnlyWithRewarded && randomRewardedUnlockButton) {
                randomRewardedUnlockButton->onClick.Add([] {
                    RewardedAdFaker::ShowRewarded(RewardedAdResult::Finished, RewardedAdPurpose::RandomUnlock);
                    Log::Debug("RND RW Unlock");
                });
                SetUsable(randomRewardedUnlockButton, true);
                SetShown(randomRewardedUnlockButton, true);
            } else if (cluster->type == UnlockableClusterType::OnlyWithCurrency && randomPurchaseUnlockButton) {
                // Too little money still shows the button, but unusable;
                // OnPlayerMoneyUpdatedProcess enables it once the balance reaches the price.
                if (GameEconomy::HasPlayerEnoughMoney(unlockPrice)) {
                    randomPurchaseUnlockButton->onClick.Add([this] { Purchase(); });
                    SetUsable(randomPurchaseUnlockButton, true);
                }
                SetShown(randomPurchaseUnlockButton, true);
            }
        }
        cluster->Show();
    }
    Show();
}

void StoreSystem::Show() {
    moneyListener_ = ScopedConnection<int, bool>(GameEconomy::OnPlayerMoneyUpdate, [this](int amount, bool up) {
        OnPlayerMoneyUpdatedProcess(amount, up);
    });
    if (content3DRenderSystem) content3DRenderSystem->Init();
}

void StoreSystem::Hide() {
    gameObject().SetActive(false);
    moneyListener_.Reset();
    if (content3DRenderSystem) content3DRenderSystem->Hide();
}

void StoreSystem::Purchase() {
    // The button follows the money, but a press may land in the frame the money went below the price.
    if (!GameEconomy::HasPlayerEnoughMoney(unlockPrice)) return;
    // The on-screen counter takes the payment when there is one; without it the balance is changed
    // directly.
    if (gy::CurrencyUI* counter = Counter()) {
        counter->SpendMoney(unlockPrice, true, false);
    } else {
        GameEconomy::AdjustPlayerMoney(-unlockPrice);
    }
    InitRandomUnlock(true);
    Log::Debug("RND PURCHASE Unlock");
}

// The arguments are ignored and the balance is asked afresh. The action is cleared before it is
// added again, so however many updates arrive, the button holds one purchase at most.
void StoreSystem::OnPlayerMoneyUpdatedProcess(int /*newAmount*/, bool /*isIncrease*/) {
    const auto it = std::find_if(unlockableClusters.begin(), unlockableClusters.end(), [](const UnlockableCluster* c) {
        return c->IsOn() && c->type != UnlockableClusterType::OnlyWithRewarded;
    });
    if (it == unlockableClusters.end() || !randomPurchaseUnlockButton) return;
    ClearActions(randomPurchaseUnlockButton);
    const bool enough = GameEconomy::HasPlayerEnoughMoney(unlockPrice);
    if (enough) {
        Log::Debug("PlayerHasEnoughMoney");
        randomPurchaseUnlockButton->onClick.Add([this] { Purchase(); });
    }
    SetUsable(randomPurchaseUnlockButton, enough);
}

UnlockableCluster* StoreSystem::FirstShownCluster() const {
    const auto it = std::find_if(unlockableClusters.begin(), unlockableClusters.end(),
                                 [](const UnlockableCluster* c) { return c->IsOn(); });
    return it == unlockableClusters.end() ? nullptr : *it;
}

// The raycast flag doubles as the state of the unlock: InitRandomUnlock clears it and EndUnlock
// sets it. Without a canvas group this is always false.
bool StoreSystem::IsUnlocking() const { return canvasGroup && !canvasGroup->blocksRaycasts; }

void StoreSystem::HideRandomUnlockButtons() {
    SetShown(randomRewardedUnlockButton, false);
    SetShown(randomPurchaseUnlockButton, false);
}

void StoreSystem::EndUnlock() {
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
}

// Touches are blocked first, so every way out has to reach EndUnlock or the store stays dead to
// input: a refusal and an empty tab do so at once, a single item after its bounce, the roulette at
// its end.
void StoreSystem::InitRandomUnlock(bool isSuccess) {
    if (canvasGroup) canvasGroup->blocksRaycasts = false;
    if (!isSuccess) {
        HideRandomUnlockButtons();
        EndUnlock();
        return;
    }
    UnlockableCluster* shown = FirstShownCluster();
    const int locked = shown ? GetClusterLockedCount(*shown) : 0;
    if (locked == 0) {
        // Nothing to choose from: the buttons never ask for this, so just give the touches back.
        EndUnlock();
        return;
    }
    if (locked == 1) {
        const auto& items = shown->Unlockables();
        // The count of one guarantees a hit, so the iterator can be dereferenced without a check.
        Unlockable* last = *std::find_if(items.begin(), items.end(),
                                         [](const Unlockable* u) { return u->status == ContentStatus::Locked; });
        Highlight(last->transform(), [this, last] {
            last->Select();
            // The last locked item is gone now, so there is nothing left for the buttons to offer.
            HideRandomUnlockButtons();
            EndUnlock();
        });
        return;
    }
    StartCoroutine(Roulette());
}

Routine StoreSystem::Roulette() {
    co_await NextFrame();
    float duration = 2.0f;
    // A copy is shuffled; the tab's own order must stay, because UnlockSingleItem addresses items
    // by their index in it.
    std::vector<Unlockable*> order = currentCluster ? currentCluster->Unlockables() : std::vector<Unlockable*>{};
    EnumerableExtensions::Shuffle(order);
    Unlockable* selected = nullptr;
    // Without this check a tab with nothing locked would never lower the duration, and the loop
    // would not end.
    const bool anyLocked = std::any_of(order.begin(), order.end(),
                                       [](const Unlockable* u) { return u->status == ContentStatus::Locked; });
    // The time is tested between passes, and a pass is always finished. With three locked items
    // each pass takes 0.6 s, so 2.0 falls to 1.4, 0.8, 0.2 and −0.4: four passes, twelve bounces.
    // The winner is therefore the last locked item of the shuffled order.
    while (anyLocked && duration > 0.0f) {
        for (Unlockable* u : order) {
            if (u->status != ContentStatus::Locked) continue;
            HapticManager::Haptic(HapticType::LightImpact);
            selected = u;
            Highlight(u->transform());
            co_await WaitRealtime(kRouletteStep);
            duration -= kRouletteStep;
        }
        co_await NextFrame();
    }
    // The roulette runs only with two or more locked items, so one at least remains and the
    // buttons are not hidden here.
    if (selected) selected->Select();
    EndUnlock();
    co_await NextFrame();
}

void StoreSystem::GiveMoneyReward(bool isSuccess) {
    if (!isSuccess) return;
    if (gy::CurrencyUI* counter = Counter()) {
        counter->AddMoney(playerMoneyRewardAmount);
    } else {
        GameEconomy::AdjustPlayerMoney(playerMoneyRewardAmount);
    }
}

int StoreSystem::GetClusterLockedCount(const UnlockableCluster& cluster) {
    const auto& items = cluster.Unlockables();
    // Counts Locked alone; an item marked NotAvailable is left out, and the draws skip it too.
    return static_cast<int>(
        std::count_if(items.begin(), items.end(), [](const Unlockable* u) { return u->status == ContentStatus::Locked; }));
}

// Draws the tab first and the item second, so a tab with one locked item competes on equal terms
// with a tab that has eight. Locked tabs and excluded ids take no part; null means that nothing
// qualified.
Unlockable* StoreSystem::GetRandomLockedItem(const std::vector<std::string>& excludedClusterIds) {
    std::vector<UnlockableCluster*> candidates;
    for (UnlockableCluster* c : unlockableClusters) {
        if (GetClusterLockedCount(*c) > 0 && c->status != ContentStatus::Locked && !Excluded(excludedClusterIds, c->id)) {
            candidates.push_back(c);
        }
    }
    if (candidates.empty()) {
        Log::Debug("Nothing to be unlocked. Give the player MONEY");
        return nullptr;
    }
    EnumerableExtensions::Shuffle(candidates);
    std::vector<Unlockable*> items = candidates.front()->Unlockables();
    EnumerableExtensions::Shuffle(items);
    // Every candidate had a locked item when it was collected, so the search cannot come back
    // empty.
    return *std::find_if(items.begin(), items.end(), [](const Unlockable* u) { return u->status == ContentStatus::Locked; });
}

GameObject* StoreSystem::UnlockSingleItemRandomly(const std::vector<std::string>& excludedClusterIds) {
    Unlockable* item = GetRandomLockedItem(excludedClusterIds);
    if (!item) return nullptr;
    // The drawn item is selected through the same call as in the store's own draw, and its preview
    // model is returned for the caller to show.
    item->Select();
    return item->previewModel;
}

void StoreSystem::UnlockCluster(const std::string& clusterId) {
    for (UnlockableCluster* c : unlockableClusters) {
        // The first tab with the id is taken, and an unknown id does nothing.
        if (c->id == clusterId) return c->UnlockCluster();
    }
}

void StoreSystem::UnlockSingleItem(const std::string& clusterId, int objectID) {
    // Searched from the back, so among tabs sharing an id the last one is used.
    const auto it = std::find_if(unlockableClusters.rbegin(), unlockableClusters.rend(),
                                 [&](const UnlockableCluster* c) { return c->id == clusterId; });
    if (it == unlockableClusters.rend()) {
        Log::Debug("Wrong Cluster ID, Item Not Unlocked");
        return;
    }
    const auto& items = (*it)->Unlockables();
    // The item number is a 0-based index: with nine items, 0 to 8 are accepted.
    if (objectID < 0 || objectID >= static_cast<int>(items.size())) {
        Log::Debug("Wrong item {} of {}, Item Not Unlocked", objectID, clusterId);
        return;
    }
    Unlockable* item = items[static_cast<std::size_t>(objectID)];
    if (item->status == ContentStatus::Unlocked) {
        Log::Debug("Object already Opened");
        return;
    }
    item->Select();
}

int StoreSystem::GetAllLockedItemCount() const {
    int count = 0;
    for (const UnlockableCluster* c : unlockableClusters) {
        if (c->status == ContentStatus::Unlocked) count += GetClusterLockedCount(*c);
    }
    return count;
}

GameObject* StoreSystem::GetSelectedUnlockable(const std::string& clusterId) const {
    for (const UnlockableCluster* c : unlockableClusters) {
        if (c->id != clusterId) continue;
        for (const Unlockable* u : c->Unlockables()) {
            // The first selected item of a matching tab is the answer; null stands for an unknown
            // id or a tab with nothing selected.
            if (u->status == ContentStatus::Selected) return u->previewModel;
        }
    }
    return nullptr;
}

int StoreSystem::GetClusterLockedCountById(const std::string& clusterId) const {
    int count = 0;
    for (const UnlockableCluster* c : unlockableClusters) {
        // Tabs sharing the id are added together, and an unknown id gives 0.
        if (c->id == clusterId) count += GetClusterLockedCount(*c);
    }
    return count;
}

}  // namespace gy
