/*
 * Checks that the player's choices survive in storage and take effect in a running scene, and that
 * erasing progress leaves them alone. The plain tests write to PlayerPrefs and read the results
 * back, while the scene tests load the game, find components by walking the root objects and step
 * frames by hand before measuring. PlayerPrefs is shared state: a test that installs its own store
 * with Use must take it out again with Use(nullptr) before that store is destroyed. Several checks
 * first show that the effect can be seen at all, so that a later zero means something.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/OpenGameScene.h"
#include "carrying/Cargo.h"
#include "carrying/CargoMark.h"
#include "carrying/ResourceItem.h"
#include "content/CargoMarkBuilder.h"
#include "content/Game.h"
#include "frame/LevelManager.h"
#include "frame/PlayerPrefKeys.h"
#include "frame/PlayerSettings.h"
#include "frame/ProgressReset.h"
#include "platform/input/Input.h"
#include "leaderboard/LeaderboardController.h"
#include "production/DropZone.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/CameraNoise.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "ui/CameraShake.h"
#include "ui/CurrencyUI.h"
#include "ui/SettingsPanel.h"

namespace gy {
namespace {

class PlayerSettingsTest : public test::EngineTest {};

TEST_F(PlayerSettingsTest, EveryChoiceComesBackFromTheSaveFileAndDamageReadsAsAnAllowedValue) {
    // Declared outside the block so that it outlives both stores, and the second Open finds the
    // file that the first one wrote.
    test::TempDir dir;
    {
        // The block destroys this store before the same path is opened again, so the values read
        // back later come from the file and not from memory.
        auto store = SettingsStore::Open(dir / "save.db");
        PlayerPrefs::Use(store.get());
        // An empty file gives the defaults. Each setter below then writes something other than the
        // default, so a lost write cannot pass for a saved one.
        EXPECT_TRUE(PlayerSettings::HapticsEnabled());
        EXPECT_FALSE(PlayerSettings::ReducedMotion());
        EXPECT_EQ(PlayerSettings::TextSizePercent(), 100);
        EXPECT_TRUE(PlayerSettings::AnalyticsEnabled());
        PlayerSettings::SetHapticsEnabled(false);
        PlayerSettings::SetReducedMotion(true);
        PlayerSettings::SetTextSizePercent(150);
        PlayerSettings::SetAnalyticsEnabled(false);
        // Must come before the closing brace, which destroys the store that PlayerPrefs still
        // points to.
        PlayerPrefs::Use(nullptr);
    }
    auto store = SettingsStore::Open(dir / "save.db");
    PlayerPrefs::Use(store.get());
    EXPECT_FALSE(PlayerSettings::HapticsEnabled());
    EXPECT_TRUE(PlayerSettings::ReducedMotion());
    EXPECT_EQ(PlayerSettings::TextSizePercent(), 150);
    EXPECT_FALSE(PlayerSettings::AnalyticsEnabled());
    EXPECT_FALSE(PlayerPrefKeys::IsAnalyticsEnable()) << "the switch the analytics back-end reads";

    struct Case {
        int saved;
        int read;
    };
    // The expected values follow the nearest of 100, 125 and 150. 112 is 12 away from 100 and 13
    // from 125, so it reads as 100; 113 is 12 away from 125, so it reads as 125. Anything beyond
    // either end reads as that end.
    for (Case c : {Case{-40, 100}, Case{0, 100}, Case{112, 100}, Case{113, 125}, Case{140, 150}, Case{9999, 150}}) {
        // Written under the raw key and not through the setter, so the bad number reaches the
        // reader as a damaged file would hold it.
        PlayerPrefs::SetInt("TextSizePercent", c.saved);
        EXPECT_EQ(PlayerSettings::TextSizePercent(), c.read) << c.saved;
    }
    PlayerPrefs::SetInt("HapticsEnabled", 7);
    EXPECT_TRUE(PlayerSettings::HapticsEnabled()) << "out of range reads as the nearest end";
    // Stepping goes up one size at a time and wraps from the largest back to the smallest.
    EXPECT_EQ(PlayerSettings::NextTextSizePercent(100), 125);
    EXPECT_EQ(PlayerSettings::NextTextSizePercent(150), 100);
    PlayerPrefs::Use(nullptr);
}

TEST(ProgressResetTest, ErasesTheProgressButKeepsSettingsWindowAndPurchases) {
    // The comparison at the end covers the whole store, so a setting left behind by another test
    // would break it.
    PlayerPrefs::Use(nullptr);
    for (const char* key : {"CurrentLevel", "ReachedLevel", "PlayerMoney", "player_speed", "AreaUnlocked_2"}) {
        PlayerPrefs::SetInt(key, 5);
    }
    // These are the names that must survive: settings, window placement and the ads purchase. Only
    // the names are compared later, not the value 1 they hold.
    const std::vector<std::string> kept{"HapticsEnabled", "ReducedMotion", "TextSizePercent", "IsAnalyticsEnable",
                                        "WindowX",        "WindowWidth",   "IsAdsEnable"};
    for (const std::string& key : kept) PlayerPrefs::SetInt(key, 1);
    ProgressReset::EraseProgress();
    std::vector<std::string> left;
    // Listing the whole store catches both failures at once: a progress key that survived and a
    // setting that was lost. Both lists are sorted so that the order of the entries does not
    // matter.
    for (const PrefEntry& entry : PlayerPrefs::Current().AllEntries()) left.push_back(entry.key);
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    PlayerPrefs::Use(nullptr);
}

TEST(CargoMarkTest, EveryColourHasItsOwnShape) {
    // Sets drop duplicates, so if two of the five colours shared a mark or a mesh, the count would
    // fall to four.
    std::set<CargoMark> marks;
    std::set<std::size_t> outlines;
    std::set<const Mesh*> meshes;
    for (int i = 0; i < kCargoTypeCount; ++i) {
        const auto type = static_cast<CargoType>(i);
        marks.insert(GetMark(type));
        const std::vector<Vec2> outline = MarkOutline(GetMark(type));
        EXPECT_GE(outline.size(), 3u) << GetColorName(type);
        // Each corner must lie in the unit circle. The squared length is compared with 1, which
        // needs no square root, and the small extra allows for rounding.
        for (Vec2 p : outline) EXPECT_LE(p.sqrMagnitude(), 1.0f + 1e-4f) << GetColorName(type);
        outlines.insert(outline.size());
        // Kept by address, so two colours handing out the same mesh object count once.
        meshes.insert(CargoMarkMesh(type).get());
    }
    EXPECT_EQ(marks.size(), 5u);
    EXPECT_EQ(meshes.size(), 5u);
    // Square and diamond both have four corners; they differ in their proportions.
    const auto square = MarkOutline(CargoMark::Square), diamond = MarkOutline(CargoMark::Diamond);
    // Divides the largest distance from the centre across by the largest one up, so it expects an
    // outline centred on the origin. A shape reaching 1 both ways gives 1; one reaching 0.6 across
    // and 1 up gives 0.6, and that gap of 0.4 would pass the 0.3 below.
    auto widthOverHeight = [](const std::vector<Vec2>& o) {
        float w = 0, h = 0;
        for (Vec2 p : o) w = std::max(w, std::abs(p.x)), h = std::max(h, std::abs(p.y));
        return w / h;
    };
    EXPECT_GT(std::abs(widthOverHeight(square) - widthOverHeight(diamond)), 0.3f);
}

// The first game scene with the whole HUD on a phone-sized screen.
class SettingsSceneTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::OpenGameScene(engine());
    }
    // Builds an upright rectangle from two opposite corners. Taking the minimum and maximum keeps
    // the size positive when the corners come in flipped: (10, 50) and (40, 20) give x 10, y 20,
    // width 30, height 30. It bounds the element only while that is not rotated.
    static Rect CornersOf(const RectTransform& rt) {
        Vec3 c[4];
        rt.GetWorldCorners(c);
        const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
        const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // Hidden elements are searched too. The first match in root order wins when names repeat, and
    // null means there was none, so callers check before use.
    RectTransform* Named(const std::string& name) {
        for (GameObject* root : engine().sceneManager().GetActiveScene()->GetRootGameObjects()) {
            std::vector<RectTransform*> all;
            root->GetComponentsInChildren<RectTransform>(all, true);
            for (RectTransform* rt : all) {
                if (rt->gameObject().name() == name) return rt;
            }
        }
        return nullptr;
    }
    // Looks through inactive objects as well, because the panel is still closed when the test asks
    // for it. Returns null if the scene has none.
    SettingsPanel* Panel() {
        std::vector<SettingsPanel*> panels;
        for (GameObject* root : engine().sceneManager().GetActiveScene()->GetRootGameObjects()) {
            root->GetComponentsInChildren<SettingsPanel>(panels, true);
        }
        return panels.empty() ? nullptr : panels.front();
    }
};

TEST_F(SettingsSceneTest, TheGearOpensAPanelThatTakesEveryTouchAndItsRowsSave) {
    RectTransform* gear = Named("SettingsButton");
    ASSERT_NE(gear, nullptr);
    SettingsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const Rect gearRect = CornersOf(*gear);
    const Vec2 tap = gearRect.min() + gearRect.size() * 0.5f;
    auto& ui = engine().System<UISystem>();
    // Asking what lies on top before tapping makes a covered gear fail here, with the name of
    // whatever covers it, and not later as a panel that did not open.
    GameObject* onGear = ui.Raycast(tap);
    ASSERT_NE(onGear, nullptr);
    EXPECT_TRUE(onGear->transform().IsChildOf(*gear)) << "the gear is covered by " << onGear->name();
    Input::InjectPointerDown(1, tap);
    Input::InjectPointerUp(1, tap);
    Frames(2);
    ASSERT_TRUE(panel->gameObject().activeSelf());
    // Two points away from the middle of the screen, one near a corner and one a tenth of the way
    // along its height. With the panel open, both must land on it or on one of its children, so
    // nothing behind it gets the touch.
    for (Vec2 at : {Vec2{20, 20}, Vec2{float(Screen::width()) * 0.5f, float(Screen::height()) * 0.1f}}) {
        GameObject* hit = ui.Raycast(at);
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit->transform().IsChildOf(panel->transform()) || hit == &panel->gameObject())
            << "a touch at the edge reached " << hit->name();
    }
    // One step up from the default 100 gives 125, which must be saved and also reach the UI at
    // once as 125 / 100 = 1.25; no frame runs in between.
    panel->NextTextSize();
    EXPECT_EQ(PlayerPrefs::GetInt("TextSizePercent"), 125);
    EXPECT_FLOAT_EQ(ui.textScale, 1.25f);
}

// Gathers every T in the active scene, hidden ones included. One vector is handed to each root in
// turn, so the result is complete only because the call adds to it and does not clear it.
template <typename T>
std::vector<T*> EveryInScene(Engine& engine) {
    std::vector<T*> found;
    for (GameObject* root : engine.sceneManager().GetActiveScene()->GetRootGameObjects()) {
        root->GetComponentsInChildren<T>(found, true);
    }
    return found;
}

TEST_F(SettingsSceneTest, ReducedMotionStillsEveryCameraCutsBetweenThemAndPopsNoPanel) {
    std::vector<VirtualCamera*> cameras = EveryInScene<VirtualCamera>(engine());
    // Two are needed so that the loop further down, which starts with the first camera, takes over
    // from a different one than the trial run on the last.
    ASSERT_GE(cameras.size(), 2u);
    // Every camera shaking as hard as anything in the game could ask.
    for (VirtualCamera* camera : cameras) {
        auto* noise = camera->GetComponent<CameraNoise>();
        // A camera without noise would hold still anyway and prove nothing, so each one gets a
        // source of shake.
        if (!noise) noise = camera->gameObject().AddComponent<CameraNoise>();
        noise->amplitudeGain = 3.0f;
        if (auto* shake = camera->GetComponent<CameraShake>()) shake->Shake(3.0f, 5.0f, true);
    }
    // Measures the main camera, which is what the player sees, and not the virtual cameras that
    // steer it.
    Transform& view = Camera::main()->transform();
    // How far the view moves over a few frames once the camera live at the start of them has settled.
    auto wanderAfterTakingOver = [&](VirtualCamera* camera, Vec3& firstFrame) {
        camera->gameObject().SetActive(true);
        // Lifts this camera above the others so that it goes live; setting it back to 0 at the end
        // clears the way for the next one.
        camera->priority = 1000;
        // The position after a single frame is kept, then 60 frames let any blend finish. With a
        // cut the two positions agree; with a blend the first is still on its way.
        Frames(1);
        firstFrame = view.position();
        Frames(60);
        const Vec3 settled = view.position();
        float wander = 0.0f;
        for (int i = 0; i < 10; ++i) {
            Frames(1);
            wander = std::max(wander, (view.position() - settled).magnitude());
        }
        camera->priority = 0;
        // The first number is the largest drift over ten frames after settling, the second how far
        // the view still had to travel after its first frame.
        return std::pair{wander, (settled - firstFrame).magnitude()};
    };
    Vec3 first;
    // A trial with motion allowed. Without it, the near-zero limits below would also pass if
    // nothing ever shook or blended.
    const auto [shaking, blended] = wanderAfterTakingOver(cameras.back(), first);
    ASSERT_GT(shaking, 0.01f) << "the check must see a shake when motion is allowed";
    ASSERT_GT(blended, 0.01f) << "and a blend";

    PlayerSettings::SetReducedMotion(true);
    for (VirtualCamera* camera : cameras) {
        SCOPED_TRACE(camera->gameObject().name());
        const auto [wander, catchUp] = wanderAfterTakingOver(camera, first);
        EXPECT_LT(wander, 1e-4f) << "no shake";
        EXPECT_LT(catchUp, 0.05f) << "a cut: the first frame is already where the camera is";
        EXPECT_FALSE(engine().System<CameraBrain>().isBlending());
    }

    for (LeaderboardController* board : EveryInScene<LeaderboardController>(engine())) {
        // No frame runs between the call and the check, so a panel still growing to full size
        // would be caught.
        board->PopUpLeaderboard();
        EXPECT_EQ(board->transform().localScale(), Vec3::one()) << "shown whole at once";
    }
    for (CurrencyUI* counter : EveryInScene<CurrencyUI>(engine())) {
        ASSERT_NE(counter->target, nullptr);
        counter->AddMoney(50);  // coins fly to the counter, which would punch as they land
        float punch = 0.0f;
        // Keeps the largest change over all 180 frames, because a punch that had already faded by
        // the end would otherwise go unnoticed.
        for (int i = 0; i < 180; ++i) {
            Frames(1);
            punch = std::max(punch, (counter->target->localScale() - Vec3::one()).magnitude());
        }
        EXPECT_EQ(punch, 0.0f);
    }
}

TEST_F(SettingsSceneTest, DropZonesShowTheirColoursMarkAndUnlockPadsNameTheirColour) {
    std::vector<DropZone*> zones = EveryInScene<DropZone>(engine());
    ASSERT_FALSE(zones.empty());
    for (DropZone* zone : zones) {
        std::vector<MeshRenderer*> marks;
        // Only icons that are showing are counted, all into one list, so a size of 1 means the
        // zone shows exactly one mark.
        for (GameObject* icon : zone->icons) {
            if (icon->activeInHierarchy()) icon->GetComponentsInChildren<MeshRenderer>(marks);
        }
        ASSERT_EQ(marks.size(), 1u) << zone->gameObject().name();
        // Compares the mesh itself, so CargoMarkMesh has to hand out the same one on every call
        // for a colour.
        EXPECT_EQ(marks.front()->mesh, CargoMarkMesh(zone->currentType)) << zone->gameObject().name();
    }
    std::set<std::string> captions;
    for (Text* text : EveryInScene<Text>(engine())) {
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // test for the prefix.
        if (text->text.rfind("UNLOCK", 0) == 0) captions.insert(text->text);
    }
    // Repeated captions fall together in the set, but a missing colour or an unexpected one fails.
    EXPECT_EQ(captions, (std::set<std::string>{"UNLOCK GREEN", "UNLOCK ORANGE", "UNLOCK YELLOW", "UNLOCK RED"}));
}

TEST_F(SettingsSceneTest, At150PercentEveryPanelOfTheHudLaysOutInsideItsBoundsWithTextThatFits) {
    PlayerSettings::SetTextSizePercent(150);
    // Open every panel so that each lays out as a player would see it.
    std::vector<RectTransform*> all;
    Canvas* hud = nullptr;
    for (GameObject* root : engine().sceneManager().GetActiveScene()->GetRootGameObjects()) {
        if (root->name() == "UISystems") hud = root->GetComponent<Canvas>();
    }
    ASSERT_NE(hud, nullptr);
    hud->gameObject().GetComponentsInChildren<RectTransform>(all, true);
    // The list was gathered with hidden elements included, so this opens the whole tree. The frame
    // and the draw lists must follow before any size is read.
    for (RectTransform* rt : all) rt->gameObject().SetActive(true);
    Frames(1);
    engine().System<UISystem>().BuildDrawLists();

    // Pieces that leave their parents on purpose: badges sit on corners, the store's lock tag hangs over its
    // tab's edge, an outline frames its row from outside; the coins, the stick and the tutorial's hand move.
    const std::set<std::string> roaming{"Badge", "SelectedBadge", "Locked", "Outline", "Slot",
                                        "MoneyIcon", "Background", "Handle", "Hand"};
    int texts = 0;
    int grown = 0;  // labels that had room to take the larger size
    for (RectTransform* rt : all) {
        // Gives null for an element with no parent or with a parent that is not a RectTransform,
        // and such elements are skipped. So are the roaming ones and their direct children.
        auto* parent = dynamic_cast<RectTransform*>(rt->parent());
        if (!parent || roaming.count(rt->gameObject().name()) || roaming.count(parent->gameObject().name())) continue;
        const Rect inner = CornersOf(*rt), outer = CornersOf(*parent);
        constexpr float kSlack = 1.0f;
        EXPECT_TRUE(inner.xMin() >= outer.xMin() - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
                    inner.yMin() >= outer.yMin() - kSlack && inner.yMax() <= outer.yMax() + kSlack)
            << rt->gameObject().name() << " leaves " << parent->gameObject().name();
        Text* text = rt->gameObject().GetComponent<Text>();
        if (!text || text->text.empty()) continue;
        ++texts;
        // A label of size 40 shows at 60 when it has room for the full 150%. Above 48 it counts as
        // grown; below that it was mostly shrunk back to fit.
        if (text->shownFontSize() > text->fontSize * 1.2f) ++grown;
        // The share of the full 150% size that is really shown, used to scale the measured text.
        // For size 40 shown at 45 this is 45 / 60 = 0.75, so a preferred width of 200 takes up
        // 150.
        const float shown = text->shownFontSize() / (text->fontSize * 1.5f);
        EXPECT_LE(text->preferredWidth() * shown, rt->rect().width * 1.03f) << text->text;
        EXPECT_LE(text->preferredHeight() * shown, rt->rect().height * 1.03f) << text->text;
        // On a pill the text keeps clear of the rounded ends.
        const Image* back = parent->gameObject().GetComponent<Image>();
        // A radius of 40% of the height or more counts as a pill. With width 300, height 100 and
        // radius 50, the text may take 250 plus 2%, which leaves half a radius free at each end
        // when centred.
        if (back && back->shape == Image::Shape::RoundedRectangle && back->cornerRadius >= parent->rect().height * 0.4f) {
            EXPECT_LE(text->preferredWidth() * shown, (parent->rect().width - back->cornerRadius) * 1.02f) << text->text;
        }
    }
    // Keeps the loop from passing because it skipped nearly everything.
    EXPECT_GT(texts, 20);
    EXPECT_GT(grown, 5) << "the larger text must show somewhere";
}

// Start-up as the app runs it, on a save file, so a reset meets every component that saves.
class ProgressResetSceneTest : public test::EngineTest {
protected:
    ProgressResetSceneTest() : store(SettingsStore::Open(dir / "save.db")) {
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        // Installed before the game is registered and any scene loads, so whatever they read or
        // save goes through this file.
        PlayerPrefs::Use(store.get());
        RegisterGame(engine());
    }
    // Runs before the members are destroyed, so PlayerPrefs lets go of the store while it still
    // exists.
    ~ProgressResetSceneTest() override { PlayerPrefs::Use(nullptr); }
    // Must stay declared before the store: members are built in this order and destroyed in
    // reverse, so the directory is there for the whole life of the file in it.
    test::TempDir dir;
    std::unique_ptr<SettingsStore> store;
};

TEST_F(ProgressResetSceneTest, ConfirmedItStartsTheGameAfreshAndKeepsTheSettings) {
    // Saved before the first load so that the game starts as it would for a returning player.
    // Level 3 leads to GameScene2, which the test checks before it goes on.
    store->SetInt("ReachedLevel", 3);
    store->SetInt("CurrentLevel", 3);
    store->SetInt("PlayerMoney", 5000);
    store->SetInt("TextSizePercent", 125);
    store->SetInt("WindowX", 40);
    engine().sceneManager().LoadScene(FirstSceneName());
    Advance(5.0f);
    ASSERT_EQ(engine().sceneManager().GetActiveScene()->name(), "GameScene2");
    std::vector<SettingsPanel*> panels = [&] {
        std::vector<SettingsPanel*> found;
        for (GameObject* root : engine().sceneManager().GetActiveScene()->GetRootGameObjects()) {
            root->GetComponentsInChildren<SettingsPanel>(found, true);
        }
        return found;
    }();
    ASSERT_EQ(panels.size(), 1u);
    panels.front()->Show();
    panels.front()->AskReset();
    EXPECT_EQ(store->GetInt("PlayerMoney"), 5000) << "asking is not doing";

    // Created after the first load, so it judges only what is logged during the reset and the
    // restart.
    LogCapture log;
    panels.front()->ConfirmReset();
    Advance(5.0f);
    EXPECT_EQ(engine().sceneManager().GetActiveScene()->name(), "TutorialScene1") << "where a new player starts";
    // With 0 as the fallback, an erased key and a stored 0 both pass. ReachedLevel below likewise
    // may be gone or back at 1.
    EXPECT_EQ(store->GetInt("PlayerMoney", 0), 0);
    EXPECT_LE(store->GetInt("ReachedLevel", 1), 1);
    EXPECT_EQ(store->GetInt("TextSizePercent"), 125);
    EXPECT_EQ(store->GetInt("WindowX"), 40);
    // The kept 125 must also be in force after the restart, not just saved.
    EXPECT_FLOAT_EQ(engine().System<UISystem>().textScale, 1.25f);
    for (const LogLine& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace gy
