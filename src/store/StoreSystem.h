#pragma once

#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "ui/IStoreSystem.h"

namespace gy {

class Button;
class CanvasGroup;
class Content3DRenderSystem;
class GameObject;
class UnlockableCluster;
class Unlockable;

// The skin store panel: tabs of items, the random unlock of a locked item of the shown tab (for money or
// a granted reward, with a roulette when there is more than one to choose from) and a money reward. It is
// brought up to date on every access through the UI manager; while a random unlock runs it ignores touches.
class StoreSystem : public Component, public IStoreSystem {
public:
    Content3DRenderSystem* content3DRenderSystem = nullptr;
    int unlockPrice = 0;
    Button* randomRewardedUnlockButton = nullptr;
    Button* randomPurchaseUnlockButton = nullptr;
    Button* getRewardedMoneyButton = nullptr;
    int playerMoneyRewardAmount = 0;
    Button* backButton = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    // The tabs; a tab's place here is its tab index.
    std::vector<UnlockableCluster*> unlockableClusters;
    UnlockableCluster* currentCluster = nullptr;

    // The store the UI manager holds, refreshed by the access; nullptr when the scene has none.
    static StoreSystem* FromUIManager();

    void Init() override;
    void Open() override { InitStore(0); }

    void InitStore(int tabIndex);
    void InitTab(int index);
    void Show();
    void Hide();
    void InitRandomUnlock(bool isSuccess);
    void GiveMoneyReward(bool isSuccess);
    void OnPlayerMoneyUpdatedProcess(int newAmount, bool isIncrease);
    bool IsUnlocking() const;
    int IndexOf(const UnlockableCluster& cluster) const;

    static int GetClusterLockedCount(const UnlockableCluster& cluster);
    // A random Locked item of a random openable tab with one, outside `excludedClusterIds`; nullptr (with a
    // log line) when there is none.
    Unlockable* GetRandomLockedItem(const std::vector<std::string>& excludedClusterIds);
    // The same choice, selected; its preview model is returned.
    GameObject* UnlockSingleItemRandomly(const std::vector<std::string>& excludedClusterIds);
    void UnlockCluster(const std::string& clusterId);
    void UnlockSingleItem(const std::string& clusterId, int objectID);
    int GetAllLockedItemCount() const;
    GameObject* GetSelectedUnlockable(const std::string& clusterId) const;
    int GetClusterLockedCountById(const std::string& clusterId) const;

    void OnDestroy() override { moneyListener_.Reset(); }

private:
    UnlockableCluster* FirstShownCluster() const;
    void Purchase();
    void HideRandomUnlockButtons();
    void EndUnlock();
    Routine Roulette();

    bool buttonsWired_ = false;
    ScopedConnection<int, bool> moneyListener_;
};

}  // namespace gy
