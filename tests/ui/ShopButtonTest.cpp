/*
 * Checks that the shop button's badge follows the player's money and that a tap opens the store.
 * The fixture places a counting store and the button under one UIManager, so the tests can tell an
 * opening from a refresh.
 */
#include "HudTest.h"
#include "frame/GameEconomy.h"
#include "ui/IStoreSystem.h"
#include "ui/ShopButton.h"
#include "ui/UIManager.h"
#include "ui/WarningIcon.h"

namespace gy {
namespace {

// A store reached through the UI manager as the HUD does; it counts its refreshes and openings.
class ShelfStore : public Component, public IStoreSystem {
public:
    void Init() override { ++refreshed; }
    void Open() override { ++opened; }
    int refreshed = 0;
    int opened = 0;
};

class ShopButtonTest : public test::HudTest {
protected:
    // The manager, the store and the badge all exist before ShopButton is added to the button.
    ShopButtonTest() {
        RectTransform* systems = Rect("UISystems", root());
        systems->gameObject().AddComponent<UIManager>();
        store = Rect("StoreSystem", systems)->gameObject().AddComponent<ShelfStore>();
        Button* button = ButtonUnder(systems, "StoreButton");
        badge = Rect("Badge", &button->transform())->gameObject().AddComponent<WarningIcon>();
        shop = button->gameObject().AddComponent<ShopButton>();
    }
    bool BadgeShown() const { return badge->gameObject().activeSelf(); }

    ShelfStore* store;
    WarningIcon* badge;
    ShopButton* shop;
};

TEST_F(ShopButtonTest, TheBadgeShowsFromTwoThousandWithoutTouchingTheStore) {
    // Starting from no money, the sums are 1999, 2000 and 1999 again. Only the first is followed
    // by a frame; the later two are checked at once, so the badge has to change within the
    // AdjustPlayerMoney call itself.
    GameEconomy::AdjustPlayerMoney(1999);
    Frames(1);
    EXPECT_FALSE(BadgeShown()) << "below the amount";
    GameEconomy::AdjustPlayerMoney(1);
    EXPECT_TRUE(BadgeShown()) << "2000 reached: re-judged on the money change";
    GameEconomy::AdjustPlayerMoney(-1);
    EXPECT_FALSE(BadgeShown());
    EXPECT_EQ(badge->transform().localScale(), Vec3::one()) << "stopped at rest";
    EXPECT_EQ(store->refreshed, 0) << "money changes do not refresh the store";

    Tap(ScreenCentre(shop->transform()));
    EXPECT_EQ(store->opened, 1);
}

}  // namespace
}  // namespace gy
