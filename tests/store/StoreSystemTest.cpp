/*
 * Tests the store as a whole: saved statuses, choosing items, paid and rewarded unlocks, money
 * rewards, queries for other features and the HUD button. A typical test describes its tabs as
 * lists of statuses, calls Build, then reaches the store through the UI manager, which loads and
 * saves the statuses, and opens a tab with InitStore. After that it taps buttons or calls the
 * store directly and compares item statuses, saved numbers, money, models and log lines. Saved
 * values survive a second Build, which stands for the next run of the game.
 */
#include <set>

#include "StoreScene.h"
#include "platform/core/Log.h"
#include "store/RewardedAdFaker.h"
#include "ui/ShopButton.h"
#include "ui/WarningIcon.h"

namespace gy {
namespace {

// In the save these are -1 for locked, 0 for unlocked, 1 for selected and 2 for not available.
constexpr ContentStatus L = ContentStatus::Locked;
constexpr ContentStatus U = ContentStatus::Unlocked;
constexpr ContentStatus S = ContentStatus::Selected;
constexpr ContentStatus N = ContentStatus::NotAvailable;
// A money tab offers the purchase button and a video tab the rewarded one.
constexpr UnlockableClusterType kMoney = UnlockableClusterType::OnlyWithCurrency;
constexpr UnlockableClusterType kVideo = UnlockableClusterType::OnlyWithRewarded;
constexpr UnlockableClusterType kNone = UnlockableClusterType::None;

using StoreTest = test::StoreScene;

// Keys count from one while Item counts from zero: "1_3" is Item(0, 2), and "Cluster_2" is the
// status of clusters[1].
TEST_F(StoreTest, StatusesAreSavedAsTheirNumbersAndRestoredByTheNextRun) {
    Build({{kMoney, U, {S, U, L, N}}, {kVideo, L, {L}}});
    // Build only configures the objects; this access is what writes the statuses to the save.
    Reached();
    EXPECT_EQ(Saved("1_1"), 1);
    EXPECT_EQ(Saved("1_2"), 0);
    EXPECT_EQ(Saved("1_3"), -1);
    EXPECT_EQ(Saved("1_4"), 2);
    EXPECT_EQ(Saved("2_1"), -1);
    EXPECT_EQ(Saved("Cluster_1"), 0);
    EXPECT_EQ(Saved("Cluster_2"), -1);

    // The player's choices of an earlier run: item 3 selected instead of item 1, tab 2 opened.
    PlayerPrefs::SetInt("1_1", 0);
    PlayerPrefs::SetInt("1_3", 1);
    PlayerPrefs::SetInt("Cluster_2", 0);
    // The configuration is the same as before, so the differing statuses below can come only from
    // the save.
    Build({{kMoney, U, {S, U, L, N}}, {kVideo, L, {L}}});
    Reached();
    EXPECT_EQ(Item(0, 0)->status, U);
    EXPECT_EQ(Item(0, 2)->status, S);
    EXPECT_EQ(Item(0, 3)->status, N);
    EXPECT_EQ(clusters[1]->status, U);
    EXPECT_EQ(Saved("1_3"), 1) << "restoring writes nothing new";
}

TEST_F(StoreTest, ADamagedSavedStatusReadsAsAbsentAndTheConfiguredOneIsWrittenBack) {
    struct Case {
        const char* key;
        int saved;
    };
    // 2 is an item status but no tab status.
    const Case cases[] = {{"1_1", 7}, {"1_2", -2}, {"Cluster_1", 2}, {"Cluster_2", 9}};
    // Written before Build, as damage left by an earlier run. 7 and -2 lie outside the item
    // statuses, which run from -1 to 2.
    for (const Case& c : cases) PlayerPrefs::SetInt(c.key, c.saved);
    LogCapture log;
    Build({{kMoney, U, {S, L}}, {kVideo, L, {L}}});
    EXPECT_NO_THROW(Reached()->InitStore(0));
    EXPECT_NO_THROW(store->InitTab(1));
    // Each key now holds its configured status again: S is 1, L is -1 and U is 0.
    EXPECT_EQ(Saved("1_1"), 1);
    EXPECT_EQ(Saved("1_2"), -1);
    EXPECT_EQ(Saved("Cluster_1"), 0);
    EXPECT_EQ(Saved("Cluster_2"), -1);
    EXPECT_EQ(Item(0, 0)->status, S);
    EXPECT_EQ(clusters[1]->status, L);
    for (const Case& c : cases) EXPECT_TRUE(log.Contains(c.key)) << "a line names the damaged key " << c.key;
}

TEST_F(StoreTest, TheDesignWithdrawsASelectedItemAndGivesItBackLocked) {
    PlayerPrefs::SetInt("1_1", 1);
    // The second list is the design. Its N for item 1 outranks the saved 1, so the item loses its
    // selection and 2 is saved.
    Build({{kMoney, U, {L, U}, {N, L}}});
    Reached()->InitStore(0);
    EXPECT_EQ(Item(0, 0)->status, N);
    EXPECT_EQ(Saved("1_1"), 2);

    // The design allows item 1 again. The saved 2 does not remember the former selection, so the
    // item returns as locked.
    Build({{kMoney, U, {L, U}, {L, L}}});
    Reached()->InitStore(0);
    EXPECT_EQ(Item(0, 0)->status, L) << "locked again, not selected";
    EXPECT_EQ(Saved("1_1"), -1);
}

TEST_F(StoreTest, ChoosingAnItemLeavesExactlyOneSelectedInItsTab) {
    Build({{kMoney, U, {S, U, U, L}}, {kMoney, U, {S, U}}});
    Reached()->InitStore(0);
    EXPECT_TRUE(Item(0, 0)->previewModel->activeSelf());
    EXPECT_FALSE(Item(0, 0)->selectButton()->interactable) << "the selected item cannot be chosen again";
    EXPECT_FALSE(Item(0, 3)->selectButton()->interactable) << "nor a locked one";

    // Starts from item 0, visits the other two usable items and comes back to 0, so each of the
    // three is both chosen and released. Item 3 is locked and left out.
    for (int chosen : {1, 2, 0}) {
        Item(0, chosen)->selectButton()->onClick.Raise();
        EXPECT_EQ(SelectedCount(0), 1);
        EXPECT_EQ(Item(0, chosen)->status, S);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Item(0, i)->previewModel->activeSelf(), i == chosen) << "chosen " << chosen << ", model " << i;
            // The save follows at once: 1 for the chosen item and 0 for the others, so the next
            // run finds a single selection too.
            EXPECT_EQ(Saved("1_" + std::to_string(i + 1)), i == chosen ? 1 : 0);
        }
    }
    EXPECT_EQ(SelectedCount(1), 1) << "the other tab keeps its own choice";
}

TEST_F(StoreTest, BuyingTheLastLockedItemBouncesItOnceSelectsItAndHidesTheButtons) {
    // 600 in all, so 100 remain after the price of 500.
    GameEconomy::AdjustPlayerMoney(kPrice + 100);
    Build({{kMoney, U, {S, U, L}}});
    Reached()->InitStore(0);
    ASSERT_TRUE(Shown(store->randomPurchaseUnlockButton));
    EXPECT_FALSE(Shown(store->randomRewardedUnlockButton));
    TapButton(store->randomPurchaseUnlockButton);
    // The price is taken at the tap, while the item changes status only after the animation.
    EXPECT_EQ(GameEconomy::PlayerMoney(), 100);
    EXPECT_TRUE(store->IsUnlocking());
    EXPECT_EQ(Item(0, 2)->status, L) << "chosen only when the bounce ends";

    // With one locked item left there is no roulette, just a single bounce, which is over within
    // 0.35 s.
    Advance(0.35f);
    EXPECT_EQ(Item(0, 2)->status, S);
    EXPECT_EQ(Item(0, 0)->status, U);
    EXPECT_FALSE(Item(0, 0)->previewModel->activeSelf());
    EXPECT_EQ(Item(0, 2)->transform().localScale(), Vec3::one());
    // Nothing is left to unlock in this tab, so there is nothing to sell.
    EXPECT_FALSE(Shown(store->randomPurchaseUnlockButton));
    EXPECT_FALSE(store->IsUnlocking());
}

TEST_F(StoreTest, TheRouletteOverThreeLockedItemsMakesTwelveHighlightsAndLandsOnTheLast) {
    GameEconomy::AdjustPlayerMoney(2 * kPrice);
    Build({{kMoney, U, {S, L, U, L, L}}});
    Reached()->InitStore(0);
    TapButton(store->randomPurchaseUnlockButton);

    int highlights = 0;
    Unlockable* lastHighlighted = nullptr;
    std::vector<float> previous(5, 1.0f);
    // The limit of 300 frames keeps a roulette that never ends from hanging the test. The first
    // two frames run whatever IsUnlocking says, which gives the tap time to take effect.
    for (int frame = 0; frame < 60 * 5 && (frame < 2 || store->IsUnlocking()); ++frame) {
        if (frame == 30) TapButton(store->backButton);  // ignored while the roulette runs
        Frames(1);
        for (int i = 0; i < 5; ++i) {
            const float scale = Item(0, i)->transform().localScale().x;
            // Counts the moment an item starts to grow, not each frame it stays enlarged. The
            // margin of 0.0001 absorbs rounding around a scale of 1.
            if (scale > 1.0001f && previous[static_cast<std::size_t>(i)] <= 1.0001f) {
                ++highlights;
                lastHighlighted = Item(0, i);
                // This also holds for the winning item, since it is selected only after its last
                // highlight.
                EXPECT_EQ(Item(0, i)->status, L) << "only locked items are visited";
            }
            previous[static_cast<std::size_t>(i)] = scale;
        }
    }
    EXPECT_FALSE(store->IsUnlocking());
    EXPECT_TRUE(storeRoot->activeSelf()) << "the back button was not taken during the roulette";
    // Twelve highlights over three locked items, an average of four each.
    EXPECT_EQ(highlights, 12);
    ASSERT_NE(lastHighlighted, nullptr);
    EXPECT_EQ(lastHighlighted->status, S);
    EXPECT_EQ(SelectedCount(0), 1);
    EXPECT_EQ(Item(0, 0)->status, U);
    EXPECT_FALSE(Item(0, 0)->previewModel->activeSelf());
    EXPECT_TRUE(lastHighlighted->previewModel->activeSelf());
    EXPECT_TRUE(Shown(store->randomPurchaseUnlockButton)) << "two locked items are left";
}

TEST_F(StoreTest, ThePurchaseButtonFollowsTheMoneyWhileTheStoreIsOpen) {
    // 499 is one short of the price: the button is shown because an item is locked, but it cannot
    // be used.
    GameEconomy::AdjustPlayerMoney(kPrice - 1);
    Build({{kMoney, U, {S, L}}});
    Reached()->InitStore(0);
    EXPECT_TRUE(Shown(store->randomPurchaseUnlockButton));
    EXPECT_FALSE(store->randomPurchaseUnlockButton->interactable);
    TapButton(store->randomPurchaseUnlockButton);
    EXPECT_EQ(GameEconomy::PlayerMoney(), kPrice - 1) << "an unusable button takes nothing";

    LogCapture log;
    GameEconomy::AdjustPlayerMoney(1);
    // Checked without running a frame, so the button reacts to the money change itself. Exactly
    // 500 is enough.
    EXPECT_TRUE(store->randomPurchaseUnlockButton->interactable);
    EXPECT_TRUE(log.Contains("PlayerHasEnoughMoney"));
    TapButton(store->randomPurchaseUnlockButton);
    Advance(0.35f);
    EXPECT_EQ(Item(0, 1)->status, S);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 0);

    store->Hide();
    // The count is taken after hiding, so that a line logged by this further change of money would
    // show that the store still listens.
    const int heard = log.Count("PlayerHasEnoughMoney");
    GameEconomy::AdjustPlayerMoney(kPrice);
    EXPECT_EQ(log.Count("PlayerHasEnoughMoney"), heard) << "a closed store stops listening";
}

TEST_F(StoreTest, TheMoneyRewardPaysOncePerPressHoweverOftenTheStoreWasRefreshed) {
    Build({{kMoney, U, {S, L}}, {kVideo, U, {S, L}}});
    // Each access refreshes the store. If a refresh or a tab change added another click handler,
    // one press would pay 300 several times over.
    for (int i = 0; i < 5; ++i) Reached();
    Reached()->InitStore(0);
    store->InitTab(1);
    store->InitTab(0);
    LogCapture log;
    TapButton(store->getRewardedMoneyButton);
    EXPECT_EQ(GameEconomy::PlayerMoney(), kMoneyReward);
    EXPECT_EQ(log.Count("RW +$300"), 1);
    // A refresh between two presses must neither double the handler nor drop it, so the total is
    // 600.
    Reached();
    TapButton(store->getRewardedMoneyButton);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 2 * kMoneyReward);
}

TEST_F(StoreTest, RewardedResultsAreRoutedByPurposeAndOnlyAFinishedOneGrants) {
    struct Case {
        RewardedAdResult result;
        RewardedAdPurpose purpose;
        bool unlocks;
        int money;
        // The flag passed to listeners. It is true for a finished video whatever its purpose, so
        // ClaimX3 reports true though the store itself gives neither item nor money for it.
        bool reported;
    };
    using R = RewardedAdResult;
    using P = RewardedAdPurpose;
    const Case cases[] = {
        {R::Finished, P::RandomUnlock, true, 0, true},  {R::Failed, P::RandomUnlock, false, 0, false},
        {R::Skipped, P::RandomUnlock, false, 0, false}, {R::Finished, P::GetMoney, false, kMoneyReward, true},
        {R::Failed, P::GetMoney, false, 0, false},      {R::Skipped, P::GetMoney, false, 0, false},
        {R::Finished, P::ClaimX3, false, 0, true},      {R::Failed, P::ChestOpen, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "result " << static_cast<int>(c.result) << ", purpose "
                                        << static_cast<int>(c.purpose));
        // Money and the unlocked item are kept in the save, and the expected amounts are totals,
        // so each case must start from an empty one.
        PlayerPrefs::DeleteAll();
        Build({{kVideo, U, {S, L}}});
        Reached()->InitStore(0);
        ASSERT_TRUE(Shown(store->randomRewardedUnlockButton));
        std::vector<std::pair<P, bool>> reports;
        // Connected before the ad is shown, so the report cannot be missed. The connection ends
        // with this pass of the loop, before the vector it writes to is destroyed.
        ScopedConnection<P, bool> listen(RewardManager::OnRewardedAdResultCallback,
                                         [&](P p, bool granted) { reports.emplace_back(p, granted); });
        RewardedAdFaker::ShowRewarded(c.result, c.purpose);
        // Long enough for the bounce of the single locked item to finish.
        Advance(0.5f);
        EXPECT_EQ(Item(0, 1)->status == S, c.unlocks);
        EXPECT_EQ(GameEconomy::PlayerMoney(), c.money);
        EXPECT_FALSE(store->IsUnlocking()) << "touches come back whatever the result";
        if (c.purpose == P::RandomUnlock) {
            // The button goes after a failed or skipped video as well, though the item is still
            // locked then.
            EXPECT_FALSE(Shown(store->randomRewardedUnlockButton));
        }
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], std::make_pair(c.purpose, c.reported));
    }
    // Numbers outside the two enums are refused with an exception instead of being routed
    // somewhere.
    EXPECT_THROW(RewardManager::RewardedAdResultCallback(static_cast<R>(3), P::None), std::out_of_range);
    EXPECT_THROW(RewardManager::RewardedAdResultCallback(R::Finished, static_cast<P>(6)), std::out_of_range);
}

TEST_F(StoreTest, TheRewardedButtonUnlocksThroughTheFaker) {
    Build({{kVideo, U, {S, L}}});
    Reached()->InitStore(0);
    LogCapture log;
    // The tap takes the player's route: button, ad faker, reward manager, unlock. The faker
    // finishes its video here, so the item is granted.
    TapButton(store->randomRewardedUnlockButton);
    Advance(0.35f);
    EXPECT_EQ(Item(0, 1)->status, S);
    EXPECT_TRUE(log.Contains("This is a Ad Faker! Replace it before the submission!"));
    EXPECT_TRUE(log.Contains("RND RW Unlock"));
}

TEST_F(StoreTest, ARandomUnlockPicksOnlyLockedItemsOfOpenTabsOutsideTheExcludedOnes) {
    // Tabs 1 and 4 alone can supply an item: tab 2 has locked items but is locked itself, and tab
    // 3 is open with nothing locked.
    Build({{kMoney, U, {S, L, L}}, {kVideo, L, {L, L}}, {kNone, U, {S, U}}, {kMoney, U, {L, S}}});
    Reached();
    std::set<UnlockableCluster*> seen;
    // Draws are random, so both tabs should turn up over many of them. If the three locked items
    // were equally likely, missing tab 4 sixty times would have a chance of (2/3)^60, less than
    // one in ten billion.
    for (int i = 0; i < 60; ++i) {
        Unlockable* item = store->GetRandomLockedItem({});
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->status, L);
        seen.insert(item->IncludedCluster());
        Unlockable* outside = store->GetRandomLockedItem({"Cluster_4"});
        ASSERT_NE(outside, nullptr);
        EXPECT_EQ(outside->IncludedCluster(), clusters[0]);
    }
    EXPECT_EQ(seen, (std::set<UnlockableCluster*>{clusters[0], clusters[3]}));

    // With tab 1 excluded, the one candidate is the first item of tab 4. It is selected at once,
    // without an animation, and the former choice is released, so the count stays at 1.
    GameObject* model = store->UnlockSingleItemRandomly({"Cluster_1"});
    EXPECT_EQ(model, Item(3, 0)->previewModel);
    EXPECT_EQ(Item(3, 0)->status, S);
    EXPECT_EQ(SelectedCount(3), 1);

    LogCapture log;
    // Tab 4 has run out of locked items, so both calls return null and log one line each.
    EXPECT_EQ(store->GetRandomLockedItem({"Cluster_1"}), nullptr);
    EXPECT_EQ(store->UnlockSingleItemRandomly({"Cluster_1"}), nullptr);
    EXPECT_EQ(log.Count("Nothing to be unlocked. Give the player MONEY"), 2);
}

TEST_F(StoreTest, QueriesAndDirectUnlocksForOtherFeatures) {
    Build({{kMoney, U, {S, L, L}}, {kVideo, L, {L, U}}});
    Reached();
    EXPECT_EQ(store->GetAllLockedItemCount(), 2) << "a locked tab's items are not counted";
    // Asking for a tab by its id counts its locked items even while the tab is locked.
    EXPECT_EQ(store->GetClusterLockedCountById("Cluster_2"), 1);
    EXPECT_EQ(store->GetSelectedUnlockable("Cluster_1"), Item(0, 0)->previewModel);
    // Tab 2 has no selected item, which gives null.
    EXPECT_EQ(store->GetSelectedUnlockable("Cluster_2"), nullptr);

    LogCapture log;
    // An unknown id is logged and changes nothing.
    store->UnlockSingleItem("Cluster_9", 0);
    EXPECT_TRUE(log.Contains("Wrong Cluster ID, Item Not Unlocked"));
    // The item number counts from zero: this is the second item of tab 2, already unlocked, so the
    // call just logs.
    store->UnlockSingleItem("Cluster_2", 1);
    EXPECT_TRUE(log.Contains("Object already Opened"));
    store->UnlockSingleItem("Cluster_1", 2);
    EXPECT_EQ(Item(0, 2)->status, S);

    store->UnlockCluster("Cluster_2");
    EXPECT_EQ(Saved("Cluster_2"), 0);
    EXPECT_EQ(Saved("Cluster_2_notificationBadge"), 1);
    // Tab 1 went from two locked items to one, and tab 2, now open, adds its own one: 1 + 1 = 2.
    EXPECT_EQ(store->GetAllLockedItemCount(), 2);
    // Raises the click directly, as a press on the tab button would, which switches tabs and
    // clears the badge.
    clusters[1]->button->onClick.Raise();
    EXPECT_EQ(Saved("Cluster_2_notificationBadge"), 0) << "opening the tab clears its badge";
    EXPECT_TRUE(clusters[1]->IsOn());
    EXPECT_FALSE(clusters[0]->IsOn());
}

TEST_F(StoreTest, TheHudStoreButtonWarnsFromTwoThousandAndOpensTheFirstTab) {
    Build({{kMoney, U, {S, L}}, {kVideo, U, {S, L}}});
    // Placed beside the store panel and not inside it, because the panel is inactive while the
    // store is closed and would hide its children.
    Button* button = ButtonUnder(systems, "StoreButton");
    static_cast<RectTransform&>(button->transform()).SetAnchoredPosition({0, 1100});
    auto* badge = Rect("Badge", &button->transform())->gameObject().AddComponent<WarningIcon>();
    button->gameObject().AddComponent<ShopButton>();
    GameEconomy::AdjustPlayerMoney(1999);
    Frames(1);
    EXPECT_FALSE(badge->gameObject().activeSelf()) << "1999";
    // No frame runs before the check, so the badge follows the money change directly; 2000 itself
    // already counts.
    GameEconomy::AdjustPlayerMoney(1);
    EXPECT_TRUE(badge->gameObject().activeSelf()) << "2000";

    Tap(ScreenCentre(button->transform()));
    EXPECT_TRUE(storeRoot->activeSelf());
    EXPECT_TRUE(clusters[0]->IsOn());
    // The first child of the preview root is the stage, which Build leaves inactive; opening the
    // store turns it on and the back button turns it off.
    EXPECT_TRUE(previewRoot->transform().GetChild(0)->gameObject().activeSelf()) << "the preview is shown";
    TapButton(store->backButton);
    EXPECT_FALSE(storeRoot->activeSelf());
    EXPECT_FALSE(previewRoot->transform().GetChild(0)->gameObject().activeSelf());
}

}  // namespace
}  // namespace gy
