/*
 * Plays the store of the first game scene: what its tabs hold, whether labels fit, a purchase that
 * repaints the vehicle, and the drawn preview. One fixture serves both a headless engine and an
 * offscreen window, depending on its base class. Each test calls Load first, since that fills the
 * pointers the helpers use, and anything saved beforehand is seen by the scene. Taps are injected
 * at the centre of a button and take effect as frames run.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/OpenGameScene.h"
#include "carrying/Player.h"
#include "content/Game.h"
#include "content/StoreSkins.h"
#include "frame/GameEconomy.h"
#include "frame/LevelManager.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "store/Content3DRenderSystem.h"
#include "store/StoreSystem.h"
#include "store/Unlockable.h"
#include "store/UnlockableCluster.h"
#include "platform/render/OffscreenRenderTest.h"
#include "platform/render/RenderSystem.h"
#include "support/EngineTest.h"
#include "ui/UIManager.h"

namespace gy {
namespace {

// The midpoint of two opposite corners: (10, 20) and (50, 40) give (30, 30). The cast is
// unchecked, so the object must be a UI element with a RectTransform.
Vec2 CentreOf(const GameObject& ui) {
    Vec3 c[4];
    static_cast<const RectTransform&>(ui.transform()).GetWorldCorners(c);
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

// The store of the first game scene, on a phone-sized screen, reached as a player reaches it; headless,
// or drawn into an offscreen window.
template <typename Base>
class StoreScene : public Base {
protected:
    // Called by each test and not from SetUp, so that a test can save values such as money before
    // the scene reads them.
    void Load() {
        // The base class depends on the template parameter, so its members are found only through
        // this->.
        test::OpenGameScene(this->engine());
        hud = &UIManager::Instance()->transform();
        store = StoreSystem::FromUIManager();
    }
    // Needs Load to have run and the name to exist somewhere under the HUD, since the result is
    // used without a check.
    GameObject& Part(const char* name) const { return hud->FindDeep(name)->gameObject(); }
    // A panel just shown is laid out in the next frame; the tap goes where the player sees the button.
    void Tap(const GameObject& ui) {
        this->Frames(1);
        const Vec2 at = CentreOf(ui);
        // The press and the release each get a frame of their own, so one tap moves the game on by
        // three frames.
        Input::InjectPointerDown(1, at);
        this->Frames(1);
        Input::InjectPointerUp(1, at);
        this->Frames(1);
    }
    // Returns the colour of the first renderer on the player that uses the paint material, hidden
    // parts included. A clear colour means no such material was found.
    static Color PlayerPaint() {
        for (MeshRenderer* renderer : [] {
                 std::vector<MeshRenderer*> all;
                 Player::Instance()->gameObject().GetComponentsInChildren(all, true);
                 return all;
             }()) {
            if (renderer->material() && renderer->material()->name == kPaintMaterial) return renderer->material()->color;
        }
        return Color::clear();
    }

    // Both point into the loaded scene and own nothing, so they must not be used after another
    // scene is loaded.
    Transform* hud = nullptr;
    StoreSystem* store = nullptr;
};

using StoreContentTest = StoreScene<test::EngineTest>;
using StorePreviewWindowTest = StoreScene<test::OffscreenRenderTest>;

TEST_F(StoreContentTest, ThreeTabsOfNineSkinsOneForMoneyOneForAVideoAndOneMixed) {
    Load();
    ASSERT_NE(store, nullptr);
    UIManager::Instance()->StoreSystem();
    ASSERT_EQ(store->unlockableClusters.size(), 3u);
    std::set<UnlockableClusterType> types;
    std::set<std::string> ids;
    for (const UnlockableCluster* tab : store->unlockableClusters) {
        types.insert(tab->type);
        ASSERT_EQ(tab->Unlockables().size(), 9u) << tab->id;
        int selected = 0;
        for (const Unlockable* item : tab->Unlockables()) {
            // Counted as a number so that a tab with no selected skin fails just as one with two
            // does.
            selected += item->status == ContentStatus::Selected ? 1 : 0;
            ids.insert(item->id);
            EXPECT_NE(FindVehicleSkin(item->id), nullptr) << item->id << " has a skin";
            EXPECT_NE(item->previewModel, nullptr) << item->id << " has a preview model";
        }
        EXPECT_EQ(selected, 1) << tab->id;
    }
    // Three tabs of nine make 27; a single id used twice would leave 26.
    EXPECT_EQ(ids.size(), 27u);
    // With three tabs and three types in the set, each tab must have a type of its own.
    EXPECT_EQ(types, (std::set<UnlockableClusterType>{UnlockableClusterType::None, UnlockableClusterType::OnlyWithRewarded,
                                                      UnlockableClusterType::OnlyWithCurrency}));
}

TEST_F(StoreContentTest, EveryLabelFitsItsBoxLegiblyOnEachTab) {
    Load();
    Tap(Part("StoreButton"));
    for (int tab = 0; tab < 3; ++tab) {
        store->InitTab(tab);
        // Lets the newly chosen tab lay itself out before its labels are collected and measured.
        Frames(1);
        std::vector<Text*> labels;
        store->gameObject().GetComponentsInChildren(labels);
        ASSERT_FALSE(labels.empty());
        for (Text* label : labels) {
            const Rect box = label->rectTransform().rect();
            // The factor needed to fit the text into its box, never above 1. A box 200 wide for
            // text 250 wide gives 0.8, so size 44 would show at 35.2 and pass, while size 36 would
            // show at 28.8 and fail.
            const float shrink = std::min({1.0f, box.width / label->preferredWidth(), box.height / label->preferredHeight()});
            // 32 canvas units are 13 pixels on this screen.
            EXPECT_GE(label->fontSize * shrink, 32.0f) << "\"" << label->text << "\" on tab " << tab + 1;
        }
    }
}

TEST_F(StoreContentTest, TheHudOpensTheStoreAPurchaseWinsASkinAndThePlayerDrivesIt) {
    // Saved before Load. The purchase costs 1000, so 500 remain, too little for a second one.
    PlayerPrefs::SetInt("PlayerMoney", 1500);
    Load();
    const Color before = PlayerPaint();
    Tap(Part("FullscreenTapToStart"));
    Tap(Part("StoreButton"));
    ASSERT_TRUE(store->gameObject().activeSelf());
    // The first child of the preview system is switched on while the store is open and off again
    // after the back button, as checked further down.
    EXPECT_TRUE(store->content3DRenderSystem->transform().GetChild(0)->gameObject().activeSelf());
    ASSERT_TRUE(store->randomPurchaseUnlockButton->interactable);

    Tap(store->randomPurchaseUnlockButton->gameObject());
    EXPECT_EQ(GameEconomy::PlayerMoney(), 500);
    ASSERT_TRUE(store->IsUnlocking());
    // While the roulette ignores touches, the panel behind it still keeps them, and the keys, from the world.
    const Vec3 parked = Player::Instance()->transform().position();
    // The key and the pointer are both held for a full second, long enough for the vehicle to
    // leave its place if either got through.
    Input::InjectKey(Key::W, true);
    Input::InjectPointerDown(1, {Screen::width() * 0.5f, Screen::height() * 0.3f});
    Advance(1.0f);
    Input::InjectPointerUp(1, {Screen::width() * 0.5f, Screen::height() * 0.3f});
    Input::InjectKey(Key::W, false);
    EXPECT_LT(Vec3::Distance(parked, Player::Instance()->transform().position()), 0.05f);
    // Together with the second above this gives the roulette four seconds to finish.
    Advance(3.0f);
    ASSERT_FALSE(store->IsUnlocking());
    const Unlockable* won = nullptr;
    // The result is random, so the winner is found by its status: the newly won skin becomes the
    // selected one.
    for (const Unlockable* item : store->unlockableClusters[0]->Unlockables()) {
        if (item->status == ContentStatus::Selected) won = item;
    }
    ASSERT_NE(won, nullptr);
    EXPECT_NE(won->id, "1_1") << "a locked skin was won";
    EXPECT_EQ(PlayerPrefs::GetString(kWornSkinKey), won->id);
    EXPECT_EQ(PlayerPaint(), FindVehicleSkin(won->id)->paint);
    EXPECT_NE(PlayerPaint(), before);
    EXPECT_FALSE(store->randomPurchaseUnlockButton->interactable) << "500 left, below the price";

    // Choosing the first paint again repaints the vehicle, and the choice outlives the scene.
    Unlockable* first = store->unlockableClusters[0]->Unlockables()[0];
    Tap(first->gameObject());
    EXPECT_EQ(PlayerPrefs::GetString(kWornSkinKey), "1_1");
    Tap(store->backButton->gameObject());
    EXPECT_FALSE(store->content3DRenderSystem->transform().GetChild(0)->gameObject().activeSelf());
    // In the new scene the paint can only follow the saved choice. The store and HUD pointers
    // belong to the old scene and are not used past this line.
    engine().sceneManager().LoadScene("GameScene1");
    Frames(2);
    EXPECT_EQ(PlayerPaint(), FindVehicleSkin("1_1")->paint);
}

TEST_F(StorePreviewWindowTest, ThePreviewShowsTheSelectedSkinTurning) {
    Load();
    Tap(Part("StoreButton"));
    Frames(3);
    // Counts one extra drawing pass while the preview is showing; after closing, the same count
    // must be 0.
    EXPECT_EQ(renderer().stats().offscreenPasses, 1);
    const GameObject& preview = store->transform().FindDeep("3DContentRnd Preview")->gameObject();
    const Vec2 centre = CentreOf(preview);
    // A short row through the middle of the picture, where the vehicle stands on its turntable.
    auto row = [&](const Pixels& pixels) {
        std::vector<Color> colours;
        // Steps of 10 from -60 to 60 give 13 samples.
        for (float dx = -60.0f; dx <= 60.0f; dx += 10.0f) colours.push_back(pixels.At(centre.x + dx, centre.y));
        return colours;
    };
    const Color sky = Color::Hex(0xCFE3F2);  // the preview camera's background
    const Pixels shot = Capture();
    EXPECT_TRUE(test::Near(shot.At(centre.x - 160.0f, centre.y + 90.0f), sky, 0.03f)) << "the preview's top-left corner";
    const std::vector<Color> first = row(shot);
    int backdrop = 0;
    for (const Color& c : first) backdrop += test::Near(c, sky, 0.03f) ? 1 : 0;
    // Half of 13 rounds down to 6, so at most 5 samples may show the background and at least 8
    // must show the model.
    EXPECT_LT(backdrop, static_cast<int>(first.size()) / 2) << "the model fills the middle of the preview";

    Advance(1.0f);
    const std::vector<Color> later = row(Capture());
    int changed = 0;
    // Compares the same 13 spots one second apart. Differences within the tolerance count as
    // unchanged, and one changed spot is enough.
    for (std::size_t i = 0; i < first.size(); ++i) changed += test::Near(first[i], later[i], 0.03f) ? 0 : 1;
    EXPECT_GT(changed, 0) << "a second later the model has turned";

    Tap(store->backButton->gameObject());
    EXPECT_EQ(renderer().stats().offscreenPasses, 0) << "a closed store draws no preview";
}

}  // namespace
}  // namespace gy
