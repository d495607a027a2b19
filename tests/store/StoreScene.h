#pragma once

#include <string>
#include <vector>

#include "frame/GameEconomy.h"
#include "platform/ui/CanvasGroup.h"
#include "store/Content3DRenderSystem.h"
#include "store/RewardManager.h"
#include "store/StoreColors.h"
#include "store/StoreSystem.h"
#include "store/Unlockable.h"
#include "store/UnlockableCluster.h"
#include "ui/HudTest.h"
#include "ui/UIManager.h"

namespace gy::test {

// A store built the way the scene builds it, found by the same names: tab buttons "Tab (n)" under "Tabs",
// item panels "Panel (n)" under "TabContents", items "Item (m)", and the preview root's stage with one
// node of models per tab. Each tab is given its type, its configured status and its items' statuses.
class StoreScene : public HudTest {
protected:
    struct TabSpec {
        UnlockableClusterType type;
        ContentStatus status;
        std::vector<ContentStatus> items;
        // The design's statuses where they differ from the configured ones (NotAvailable items by default).
        std::vector<ContentStatus> designed = {};
    };

    static constexpr int kPrice = 500;
    static constexpr int kMoneyReward = 300;

    StoreScene() {
        GameObject::Create("StoreColors")->AddComponent<StoreColors>();
        GameObject::Create("RewardManager")->AddComponent<RewardManager>();
    }

    // The store of `tabs`, closed; build it again after changing the save to see what a new run sees.
    StoreSystem* Build(const std::vector<TabSpec>& tabs) {
        // The UI manager keeps the panels it found, as they die with it in a scene: a new run's store
        // comes with a new manager.
        if (systems) Destroy(&systems->gameObject());
        if (previewRoot) Destroy(previewRoot);
        Frames(1);
        systems = Rect("UISystems", root());
        systems->gameObject().AddComponent<UIManager>();
        previewRoot = GameObject::Create("ContentRndSystem");
        auto* preview = previewRoot->AddComponent<Content3DRenderSystem>();
        GameObject* stage = GameObject::Create("Stage", &previewRoot->transform());
        GameObject::Create("Camera", &stage->transform());
        GameObject* models = GameObject::Create("Models", &stage->transform());
        stage->SetActive(false);

        RectTransform* panel = Rect("StoreSystem", systems);
        storeRoot = &panel->gameObject();
        storeRoot->SetActive(false);
        ImageOn(panel, Color::black().WithAlpha(0.5f));
        auto* group = storeRoot->AddComponent<CanvasGroup>();
        RectTransform* tabRow = Rect("Tabs", panel);
        RectTransform* contents = Rect("TabContents", panel);
        clusters.clear();
        for (std::size_t t = 0; t < tabs.size(); ++t) {
            const std::string number = std::to_string(t + 1);
            GameObject* node = GameObject::Create("Tab" + number, &models->transform());
            Button* tabButton = ButtonUnder(tabRow, ("Tab (" + number + ")").c_str());
            static_cast<RectTransform&>(tabButton->transform()).SetAnchoredPosition({static_cast<float>(t) * 350.0f - 350.0f, 600.0f});
            ImageOn(Rect("Icon", &tabButton->transform()));
            RectTransform* items = Rect(("Panel (" + number + ")").c_str(), contents);
            for (std::size_t i = 0; i < tabs[t].items.size(); ++i) {
                const std::string itemNumber = std::to_string(i + 1);
                GameObject::Create("Model" + itemNumber, &node->transform())->SetActive(false);
                Button* itemButton = ButtonUnder(items, ("Item (" + itemNumber + ")").c_str());
                Rect("SelectedStroke", &itemButton->transform());
                auto* item = itemButton->gameObject().AddComponent<Unlockable>();
                item->status = tabs[t].items[i];
                item->initStatus = i < tabs[t].designed.size() ? tabs[t].designed[i]
                                   : tabs[t].items[i] == ContentStatus::NotAvailable ? ContentStatus::NotAvailable
                                                                                     : ContentStatus::Locked;
            }
            auto* cluster = tabButton->gameObject().AddComponent<UnlockableCluster>();
            cluster->type = tabs[t].type;
            cluster->status = tabs[t].status;
            clusters.push_back(cluster);
        }
        store = storeRoot->AddComponent<StoreSystem>();
        store->content3DRenderSystem = preview;
        store->canvasGroup = group;
        store->unlockPrice = kPrice;
        store->playerMoneyRewardAmount = kMoneyReward;
        store->unlockableClusters = clusters;
        store->randomPurchaseUnlockButton = Placed("Purchase", {-150, -700});
        store->randomRewardedUnlockButton = Placed("Rewarded", {150, -700});
        store->getRewardedMoneyButton = Placed("MoneyReward", {0, -850});
        store->backButton = Placed("Back", {0, 850});
        return store;
    }

    // The store as every caller reaches it: through the UI manager, refreshed by the access.
    static StoreSystem* Reached() { return StoreSystem::FromUIManager(); }

    Unlockable* Item(int tab, int item) const {
        return clusters[static_cast<std::size_t>(tab)]->Unlockables()[static_cast<std::size_t>(item)];
    }
    static int Saved(const std::string& key) { return PlayerPrefs::GetInt(key, -99); }
    static bool Shown(const Button* button) { return button->gameObject().activeInHierarchy(); }
    int SelectedCount(int tab) const {
        int count = 0;
        for (const Unlockable* u : clusters[static_cast<std::size_t>(tab)]->Unlockables()) {
            count += u->status == ContentStatus::Selected ? 1 : 0;
        }
        return count;
    }
    void TapButton(const Button* button) { Tap(ScreenCentre(button->transform())); }

    RectTransform* systems = nullptr;
    GameObject* storeRoot = nullptr;
    GameObject* previewRoot = nullptr;
    StoreSystem* store = nullptr;
    std::vector<UnlockableCluster*> clusters;

private:
    Button* Placed(const char* name, Vec2 at) {
        Button* button = ButtonUnder(&storeRoot->transform(), name);
        static_cast<RectTransform&>(button->transform()).SetAnchoredPosition(at);
        return button;
    }
};

}  // namespace gy::test
