/*
 * Checks a store button that is blocked by a spinner until a rewarded video can be played. The
 * fixture builds the button, its ad icon and the spinner, and can install a house-ad network that
 * has videos always or never. A test that needs ads calls WithAds before Build, so the manager is
 * already there when the spinner becomes active.
 */
#include "platform/services/Ads.h"
#include "platform/services/HouseAdPanel.h"
#include "platform/services/HouseAds.h"
#include "services/RWManager.h"
#include "store/SpinnerBtn.h"
#include "ui/BetterButton.h"
#include "ui/HudTest.h"

namespace gy {
namespace {

// A video button of the store with its spinner, before and once the ads manager has a video ready.
class SpinnerBtnTest : public test::HudTest {
protected:
    // This body runs before the members are destroyed, so the static Ads class lets go of its
    // pointer before the HouseAds object is freed.
    ~SpinnerBtnTest() override { Ads::Use(nullptr); }

    void Build() {
        Button* button = ButtonUnder(root(), "MoneyReward");
        target = button->gameObject().AddComponent<BetterButton>();
        icon = &Rect("AdIcon", &button->transform())->gameObject();
        spinnerObject = &Rect("Spinner", &button->transform())->gameObject();
        // Kept inactive while the component is added, so the spinner does not start working before
        // its button and icon are set below.
        spinnerObject->SetActive(false);
        auto* spinner = spinnerObject->AddComponent<SpinnerBtn>();
        spinner->targetBtn = target;
        spinner->adsIcon = icon;
        spinnerObject->SetActive(true);
    }
    // The fixture keeps ownership of the network; Ads::Use receives a plain pointer to it.
    void WithAds(HouseAds::Availability availability) {
        ads = std::make_unique<HouseAds>(availability);
        Ads::Use(ads.get());
        GameObject::Create("HouseAds")->AddComponent<HouseAdPanel>();
        GameObject::Create("RWManager")->AddComponent<RWManager>();
    }

    std::unique_ptr<HouseAds> ads;
    BetterButton* target = nullptr;
    GameObject* icon = nullptr;
    GameObject* spinnerObject = nullptr;
};

TEST_F(SpinnerBtnTest, TheButtonWaitsBehindTheSpinnerUntilAVideoIsReady) {
    WithAds(HouseAds::Availability::Never);
    Build();
    Advance(1.0f);
    EXPECT_FALSE(target->interactable());
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_TRUE(spinnerObject->activeSelf());
    EXPECT_NE(spinnerObject->transform().localRotation(), Quat::identity()) << "it turns while it waits";
}

TEST_F(SpinnerBtnTest, AReadyVideoFreesTheButtonAndHidesTheSpinner) {
    WithAds(HouseAds::Availability::Always);
    Build();
    EXPECT_FALSE(target->interactable()) << "not before the first look";
    // 0.3 s is long enough for the spinner's first look at the ads manager.
    Advance(0.3f);
    EXPECT_TRUE(target->interactable());
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_FALSE(spinnerObject->activeSelf());
}

TEST_F(SpinnerBtnTest, WithoutAnAdsManagerTheButtonIsUsableAtOnce) {
    Build();
    // No time is advanced after Build, so activating the spinner must itself free the button.
    EXPECT_TRUE(target->interactable());
    EXPECT_TRUE(icon->activeSelf());
}

}  // namespace
}  // namespace gy
