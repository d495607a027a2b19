/*
 * Checks the money counter: when the balance is saved, when the text catches up, and how many
 * icons are in flight meanwhile. Adding money changes GameEconomy at once, while the text waits
 * for the icons to land; spending changes both at once. The fixture starts with 1000 saved, wires
 * up the counter, burst slots, pool and camera, and records the money updates raised after that.
 * Most tests then change the money, advance in steps and compare the saved balance with the shown
 * text at each step.
 */
#include <vector>

#include "HudTest.h"
#include "frame/GameEconomy.h"
#include "frame/ObjectPooler.h"
#include "platform/render/Camera.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Tweens.h"
#include "ui/CurrencyUI.h"
#include "ui/MoneyIconAnimations.h"
#include "ui/MoneyIconGroup.h"

namespace gy {
namespace {

// The template behind the pooled icons. Its object name matters, since IconsInFlight recognises
// the icons by it.
GameObject* BuildMoneyIcon(Transform* parent) {
    GameObject* icon = GameObject::CreateWith<RectTransform>("MoneyIcon", parent);
    icon->AddComponent<Image>()->shape = Image::Shape::Circle;
    return icon;
}

// The counter at the top of a HUD, its icon, three burst slots, the icon pool and a camera over the floor.
class CurrencyUITest : public test::HudTest {
protected:
    CurrencyUITest() {
        // Money goes in before the counter exists, so the counter finds a balance of 1000 when it
        // wakes.
        GameEconomy::AdjustPlayerMoney(1000);
        engine().templates().Register("MoneyIcon", BuildMoneyIcon);
        // Inside the batch the objects are built as a scene is, so components wake with references
        // such as `target` and the burst slots already set.
        engine().BeginBuildBatch();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->AddComponent<Camera>()->isMain = true;
        cam->transform().SetPosition({0, 10, -10});
        cam->transform().LookAt(Vec3::zero());
        pooler = GameObject::Create("Pools")->AddComponent<ObjectPooler>();
        RectTransform* bar = Rect("CurrencyUI", root(), {0.5f, 1}, {0.5f, 1}, {500, 150});
        counter = bar->gameObject().AddComponent<CurrencyUI>();
        TextUnder(Rect("PlayerMoney", bar), "Amount");
        RectTransform* icon = Rect("Icon", bar, {0, 0.5f}, {0, 0.5f}, {120, 120});
        counter->target = icon;
        group = Rect("Burst", root())->gameObject().AddComponent<MoneyIconGroup>();
        // Moved under the bar with its world placement kept. As a child of the counter, its icons
        // are also found by IconsInFlight.
        group->transform().SetParent(bar, true);
        group->target = icon;
        for (float x : {0.2f, 0.5f, 0.8f}) {
            RectTransform* slot = Rect("Slot", &group->transform(), {x, 0.5f}, {x, 0.5f}, {100, 100});
            slot->gameObject().AddComponent<MoneyIconAnimations>();
            slot->gameObject().SetActive(false);
        }
        engine().EndBuildBatch();
        Frames(1);
        // `onUpdate` is a member, so it was already listening when the constructor put in the
        // 1000; that entry is dropped here.
        updates.clear();
    }

    const std::string& Shown() const { return counter->moneyText->text; }
    // Money icons taken from the pool and still showing.
    int IconsInFlight() const {
        // Looks only below the counter, so an icon that has left it or been hidden no longer
        // counts.
        std::vector<Image*> images;
        counter->gameObject().GetComponentsInChildren(images);
        int count = 0;
        for (Image* image : images) count += image->gameObject().name() == "MoneyIcon" ? 1 : 0;
        return count;
    }

    ObjectPooler* pooler;
    CurrencyUI* counter;
    MoneyIconGroup* group;
    // Declared before the connection that writes to it, so it is built first and destroyed last.
    std::vector<std::pair<int, bool>> updates;
    ScopedConnection<int, bool> onUpdate{GameEconomy::OnPlayerMoneyUpdate,
                                         [this](int money, bool up) { updates.emplace_back(money, up); }};
};

TEST_F(CurrencyUITest, CounterShowsTheSavedMoneyOnTopOfTheHud) {
    // 1000 in the short form; amounts below a thousand are shown in full, as "$700" is further
    // down.
    EXPECT_EQ(Shown(), "$1K");
    EXPECT_EQ(counter->moneyIconGroup, group);
    EXPECT_EQ(counter->transform().GetSiblingIndex(), root()->childCount() - 1);
}

TEST_F(CurrencyUITest, CollectedMoneyIsSavedAtOnceAndShownWhenTheIconHasLanded) {
    counter->AddMoney(250, {1, 0, 2}, false);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 1250);
    EXPECT_EQ(updates, (std::vector<std::pair<int, bool>>{{1250, true}}));
    Frames(1);
    EXPECT_EQ(IconsInFlight(), 1);
    EXPECT_EQ(Shown(), "$1K") << "the icon is still on its way";
    // The icon lands between about 0.9 s and 1.1 s after the pickup, and the text must not change
    // before that.
    Advance(0.9f);
    EXPECT_EQ(Shown(), "$1K");
    Advance(0.2f);
    // 1250 is shown with one decimal, rounded up to 1.3K.
    EXPECT_EQ(Shown(), "$1.3K") << "the new balance, never half of it";
    EXPECT_EQ(IconsInFlight(), 0);
}

TEST_F(CurrencyUITest, ASweepOfPilesLandsOnTheLastBalance) {
    // Two waves a frame apart: the later wave's balance is the one left showing, however they finish.
    for (int i = 0; i < 150; ++i) counter->AddMoney(10, {static_cast<float>(i % 10), 0, 2}, false);
    Frames(1);
    for (int i = 0; i < 50; ++i) counter->AddMoney(100, {1, 0, 2}, false);
    // 1000 to start with, plus 150 times 10, plus 50 times 100, makes 7500. That is 200 pickups
    // and as many icons.
    EXPECT_EQ(GameEconomy::PlayerMoney(), 7500);
    Frames(1);
    EXPECT_EQ(IconsInFlight(), 200);
    Advance(1.2f);
    EXPECT_EQ(Shown(), "$7.5K");
    EXPECT_EQ(IconsInFlight(), 0);
}

TEST_F(CurrencyUITest, HidingTheCounterDropsWhatIsOnItsWay) {
    counter->target = nullptr;  // no icon: only the counter's own wait shows the balance
    counter->AddMoney(250, {1, 0, 2}, false);
    Frames(1);
    counter->gameObject().SetActive(false);
    // Takes the saved balance to 0 while the counter is hidden, so a leftover wait from the pickup
    // would show up as "$1.3K".
    GameEconomy::AdjustPlayerMoney(-1250);
    counter->gameObject().SetActive(true);
    // Spending 0 leaves the balance alone and makes the counter show it again.
    counter->SpendMoney(0, false, false);
    Advance(1.2f);
    EXPECT_EQ(Shown(), "$0") << "the balance of a collection made before it was hidden never comes back";
}

TEST_F(CurrencyUITest, MoneyCollectedWhileTheCounterIsHiddenIsStillSaved) {
    const int before = GameEconomy::PlayerMoney();
    counter->gameObject().SetActive(false);
    counter->AddMoney(300, {1, 0, 2}, false);
    EXPECT_EQ(GameEconomy::PlayerMoney(), before + 300);
    Advance(1.2f);
    EXPECT_EQ(IconsInFlight(), 0) << "nothing flies to a hidden counter";
    counter->gameObject().SetActive(true);
    counter->SpendMoney(0, false, false);
    Advance(1.2f);
    EXPECT_EQ(Shown(), "$" + GameEconomy::GetMoneyText(before + 300));
}

TEST_F(CurrencyUITest, CollectingNothingChangesNothing) {
    // A pickup of 0 raises no update event and takes no icon from the pool.
    counter->AddMoney(0, {1, 0, 2}, false);
    Advance(1.2f);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 1000);
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(IconsInFlight(), 0);
}

TEST_F(CurrencyUITest, SpendingDropsTheNumberAtOnceAndTumblesOneIconOut) {
    counter->SpendMoney(300, true, false);
    EXPECT_EQ(Shown(), "$700");
    EXPECT_EQ(GameEconomy::PlayerMoney(), 700);
    Frames(1);
    ASSERT_EQ(IconsInFlight(), 1);
    // The spin is looked up by its id. Finding it gone later shows that it was stopped along with
    // the icon and does not keep running on a pooled object.
    EXPECT_TRUE(IsTweening("moneyRotate0"));
    Advance(1.1f);
    EXPECT_EQ(IconsInFlight(), 0) << "faded out and hidden";
    EXPECT_FALSE(IsTweening("moneyRotate0")) << "its spin ended when it arrived";

    // Only 700 is left, so spending 5000 has to stop at 0 and not go negative.
    counter->SpendMoney(5000, true, false);
    EXPECT_EQ(Shown(), "$0") << "the saved money stops at 0, and so does the text";
}

TEST_F(CurrencyUITest, RewardCountsUpAfterTheBurst) {
    // The form without a position sends the icons from the burst slots, and the text counts up
    // instead of jumping.
    counter->AddMoney(500);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 1500);
    Frames(1);
    EXPECT_EQ(IconsInFlight(), 3) << "one icon per burst slot";
    Advance(1.2f);
    EXPECT_EQ(Shown(), "$1K");
    // About 1.5 s in, the count is partway from 1000 to 1500.
    Advance(0.3f);
    EXPECT_EQ(Shown(), "$1.3K") << "counting, eased out";
    Advance(0.8f);
    EXPECT_EQ(Shown(), "$1.5K");
    EXPECT_EQ(IconsInFlight(), 0) << "every slot has landed and hidden its icon";
    Advance(0.3f);
    // The target icon's scale must end at exactly one, so repeated rewards cannot leave it larger
    // or smaller.
    EXPECT_EQ(counter->target->localScale(), Vec3::one());
}

}  // namespace
}  // namespace gy
