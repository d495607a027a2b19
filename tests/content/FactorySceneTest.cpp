#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/OpenGameScene.h"
#include "carrying/Player.h"
#include "carrying/ResourceItem.h"
#include "content/FactoryArea.h"
#include "content/FactoryStock.h"
#include "platform/physics/Collider.h"
#include "production/ProcessMachine.h"
#include "content/Game.h"
#include "frame/GameEconomy.h"
#include "frame/LevelManager.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "production/ConveyorMachineFactory.h"
#include "production/ConveyorMachineManager.h"
#include "progression/UnlockableAreaUtilities.h"
#include "progression/areas/UnlockableTrigger.h"
#include "runner/RunnerContainer.h"
#include "sales/ParkingArea.h"
#include "sales/SaleArea.h"
#include "support/EngineTest.h"
#include "ui/IUpgradeUI.h"
#include "ui/UIManager.h"

namespace gy {
namespace {

constexpr int kFinger = 1;

// The first game scene as the app opens it, on a phone-sized screen, with what a new player touches.
class FactorySceneTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::OpenGameScene(engine());
        player = Player::Instance();
        hud = &UIManager::Instance()->transform();
    }

    Vec3 Position() const { return player->transform().position(); }
    GameObject& Part(const char* name) const { return hud->FindDeep(name)->gameObject(); }
    static Vec2 Centre(const GameObject& ui) {
        Vec3 c[4];
        static_cast<const RectTransform&>(ui.transform()).GetWorldCorners(c);
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }
    void Tap(Vec2 at) {
        Input::InjectPointerDown(kFinger, at);
        Frames(1);
        Input::InjectPointerUp(kFinger, at);
        Frames(1);
    }
    // Holds a key for `seconds`, lets go and waits for the vehicle to stop; how far it went.
    float DriveWithKey(Key key, float seconds) {
        const Vec3 from = Position();
        Input::InjectKey(key, true);
        Advance(seconds);
        Input::InjectKey(key, false);
        Advance(0.2f);
        return Vec3::Distance(from, Position());
    }
    // Presses at `at`, drags up the screen (forward) for `seconds`, lifts; how far the vehicle went.
    float DriveWithDrag(Vec2 at, float seconds) {
        const Vec3 from = Position();
        Input::InjectPointerDown(kFinger, at);
        Frames(1);
        Input::InjectPointerMove(kFinger, at + Vec2{0.0f, 80.0f});
        Advance(seconds);
        Input::InjectPointerUp(kFinger, at + Vec2{0.0f, 80.0f});
        Advance(0.2f);
        return Vec3::Distance(from, Position());
    }
    void StartLevel() { Tap({Screen::width() * 0.5f, Screen::height() * 0.3f}); }
    void PlaceVehicle(Vec3 at) {
        player->transform().SetPosition(at);
        Frames(2);
    }

    std::vector<FactoryArea*> Areas() {
        std::vector<FactoryArea*> areas;
        engine().FindObjectsOfType(areas, true);
        std::sort(areas.begin(), areas.end(), [](auto* a, auto* b) { return a->levelId < b->levelId; });
        return areas;
    }
    // Boxes waiting in the runner container, by colour.
    static std::vector<int> StoredByColour() {
        std::vector<int> counts(kCargoTypeCount, 0);
        for (const ResourceItem* item : RunnerContainer::Instance()->leftItems) ++counts[static_cast<int>(item->CurrentType())];
        return counts;
    }

    Player* player = nullptr;
    Transform* hud = nullptr;
};

// A save in which the player has already paid for the second area.
class FactoryWithSecondAreaOpenTest : public FactorySceneTest {
protected:
    void SetUp() override {
        UnlockableAreaUtilities::SetProgression("Area2", 101.0f);
        FactorySceneTest::SetUp();
    }
};

// A save whose player has already taken a starter box.
class FactoryWithStarterTakenTest : public FactorySceneTest {
protected:
    void SetUp() override {
        PlayerPrefs::SetInt(FactoryStock::kStarterGivenKey, 1);
        FactorySceneTest::SetUp();
    }
};

TEST_F(FactorySceneTest, OnlyTheTopPanelTakesInput) {
    const Vec2 lowerScreen{Screen::width() * 0.5f, Screen::height() * 0.3f};
    EXPECT_LT(DriveWithKey(Key::W, 0.5f), 0.05f) << "keys drive nothing while TAP TO START is shown";
    EXPECT_LT(DriveWithDrag(lowerScreen, 0.5f), 0.05f) << "the first touch only starts the level";
    EXPECT_TRUE(LevelManager::IsLevelPlaying);
    EXPECT_FALSE(Part("FullscreenTapToStart").activeSelf());
    EXPECT_GT(DriveWithKey(Key::W, 0.5f), 1.0f) << "once started, the keys drive";

    Tap(Centre(Part("StoreButton")));
    GameObject& store = Part("StoreSystem");
    ASSERT_TRUE(store.activeSelf());
    EXPECT_LT(DriveWithKey(Key::D, 0.5f), 0.05f) << "keys behind the store";
    EXPECT_LT(DriveWithDrag(lowerScreen, 0.5f), 0.05f) << "a drag on the store";
    Tap(Centre(store.transform().FindDeep("Back")->gameObject()));
    EXPECT_FALSE(store.activeSelf());
    EXPECT_GT(DriveWithKey(Key::D, 0.5f), 1.0f) << "the store closed, the keys drive again";

    // A station's panel opening under a finger that holds the stick lets the finger go.
    Input::InjectPointerDown(kFinger, lowerScreen);
    Frames(1);
    Input::InjectPointerMove(kFinger, lowerScreen + Vec2{-80.0f, 0.0f});
    Advance(0.3f);
    UIManager::Instance()->UpgradeUI()->OpenPlayerPrompt();
    Advance(0.3f);
    const Vec3 underPanel = Position();
    Advance(0.5f);
    EXPECT_LT(Vec3::Distance(underPanel, Position()), 0.05f);
    EXPECT_FALSE(UIManager::Instance()->Joystick()->isHeld());
    Input::InjectPointerUp(kFinger, lowerScreen);
}

TEST_F(FactorySceneTest, AFingerAnywhereBelowTheTopBarSteers) {
    StartLevel();
    const float topBar = Screen::height() * 0.1f;
    for (float fromTop : {topBar + 20.0f, Screen::height() * 0.5f, Screen::height() - 20.0f}) {
        PlaceVehicle({-3.0f, 0.0f, 2.0f});
        EXPECT_GT(DriveWithDrag({Screen::width() * 0.3f, Screen::height() - fromTop}, 0.4f), 1.0f)
            << fromTop << " px from the top";
    }
}

TEST_F(FactorySceneTest, TheContainerAndTheConveyorAreSolid) {
    StartLevel();
    struct Case {
        const char* obstacle;
        Vec3 start;
        Key towards;
        float edgeZ;  // the obstacle's face the vehicle drives at
    };
    // The container's deck ends at z -2.7; the first line's belt with its machines spans z 14 … 16.
    const Case cases[] = {{"container", {-6.0f, 0.0f, 1.0f}, Key::S, -2.7f},
                          {"conveyor", {-6.0f, 0.0f, 10.0f}, Key::W, 14.0f}};
    for (const Case& c : cases) {
        PlaceVehicle(c.start);
        DriveWithKey(c.towards, 3.0f);
        const float z = Position().z;
        EXPECT_TRUE(c.towards == Key::S ? z > c.edgeZ : z < c.edgeZ) << c.obstacle << " let the vehicle in: z " << z;
        EXPECT_NEAR(z, c.edgeZ, 1.2f) << c.obstacle << ": the vehicle stops at its face";
    }
}

TEST_F(FactorySceneTest, TheStoreBadgeShowsFromTwoThousand) {
    GameEconomy::AdjustPlayerMoney(1999);
    Frames(2);
    EXPECT_FALSE(Part("Badge").activeInHierarchy());
    GameEconomy::AdjustPlayerMoney(1);
    Frames(2);
    EXPECT_TRUE(Part("Badge").activeInHierarchy());
}

TEST_F(FactorySceneTest, FiveAreasInColourOrderEachBehindThePadWhereThePreviousEnds) {
    const std::vector<FactoryArea*> areas = Areas();
    ASSERT_EQ(areas.size(), static_cast<std::size_t>(kCargoTypeCount));
    const char* prices[] = {"", "$20K", "$400K", "$2.5M", "$7.5M"};
    float previousEnd = -1e9f;
    for (int i = 0; i < kCargoTypeCount; ++i) {
        const FactoryArea& area = *areas[static_cast<std::size_t>(i)];
        SCOPED_TRACE("area " + std::to_string(i + 1));
        EXPECT_EQ(area.cargoType, static_cast<CargoType>(i));
        EXPECT_EQ(area.line->MachineCargoType(), area.cargoType);
        EXPECT_EQ(area.showroom->CargoType(), area.cargoType);
        EXPECT_EQ(area.line->LevelId(), i + 1);
        EXPECT_EQ(area.parking->levelID, i + 1);
        // The saved stages of the first area keep their keys.
        EXPECT_EQ(ConveyorMachineManager::Instance()->GetID(area.line), "Line" + std::to_string(i + 1));
        if (i == 0) {
            EXPECT_TRUE(area.IsOpen());
            EXPECT_FALSE(area.behindUnlockZone);
            previousEnd = area.showroom->transform().position().z;
            continue;
        }
        const UnlockableTrigger* pad = area.PendingTrigger();
        ASSERT_NE(pad, nullptr) << "locked on a fresh save";
        EXPECT_EQ(area.unlockId, "Area" + std::to_string(i + 1));
        EXPECT_EQ(pad->levelId, i) << "the number of areas open before it";
        EXPECT_EQ(pad->moneyText->text, prices[i]);
        EXPECT_NE(pad->targetCamera, nullptr);
        // Met in order: past everything of the area before, ahead of everything of its own.
        const float padZ = pad->transform().position().z;
        EXPECT_GT(padZ, previousEnd);
        EXPECT_LT(padZ, area.parking->transform().position().z);
        previousEnd = area.showroom->transform().position().z;
    }
}

// Lying on one floor, two labels that overlap in the world overlap on any screen, and the other way round.
TEST_F(FactorySceneTest, NoTwoFloorLabelsOverlap) {
    struct Flat {
        std::string name;
        float minX, maxX, minZ, maxZ;
    };
    std::vector<Text*> texts;
    engine().FindObjectsOfType(texts, true);
    std::vector<Flat> labels;
    for (const Text* text : texts) {
        // A pad's label plate, or the caption and price of an unlock pad.
        const Transform* own = &text->transform();
        const Transform* plate = own->parent();
        const std::string& name = own->gameObject().name();
        const Transform* rect = plate && plate->gameObject().name() == "Label" ? plate
                                : name == "Caption" || name == "Price"        ? own
                                                                              : nullptr;
        if (!rect || text->text.empty() || !rect->gameObject().activeInHierarchy()) continue;
        Vec3 c[4];
        static_cast<const RectTransform*>(rect)->GetWorldCorners(c);
        if (std::fabs(c[0].y - c[2].y) > 0.05f) continue;  // standing upright, not on the floor
        labels.push_back({text->text, std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x), std::min(c[0].z, c[2].z),
                          std::max(c[0].z, c[2].z)});
    }
    ASSERT_GT(labels.size(), 20u);
    for (std::size_t a = 0; a < labels.size(); ++a) {
        for (std::size_t b = a + 1; b < labels.size(); ++b) {
            const Flat& p = labels[a];
            const Flat& q = labels[b];
            const bool overlap = p.minX < q.maxX && q.minX < p.maxX && p.minZ < q.maxZ && q.minZ < p.maxZ;
            EXPECT_FALSE(overlap) << p.name << " at (" << p.minX << ", " << p.minZ << ") and " << q.name << " at ("
                                  << q.minX << ", " << q.minZ << ")";
        }
    }
}

TEST_F(FactorySceneTest, AFreshSaveOffersItsStarterBoxesUntilOneIsTakenAndAnUnlockBringsNone) {
    const int starter = FactoryStock::kStarterBoxes;
    EXPECT_EQ(StoredByColour(), (std::vector<int>{starter, 0, 0, 0, 0}));
    UnlockableTrigger* pad = Areas()[1]->PendingTrigger();
    ASSERT_NE(pad, nullptr);
    pad->UpdateUnlockableStatus(1.01f);
    Frames(1);
    EXPECT_EQ(StoredByColour(), (std::vector<int>{starter, 0, 0, 0, 0})) << "boxes of a new colour come from runs";
    EXPECT_TRUE(Areas()[1]->IsOpen());
    EXPECT_EQ(Areas()[2]->PendingTrigger()->levelId, 2) << "the next pad waits for its payments";

    // Untouched, they leave the save as it was, so the next visit offers them again; the first one taken
    // marks the save.
    EXPECT_FALSE(PlayerPrefs::HasKey(FactoryStock::kStarterGivenKey));
    RunnerContainer* container = RunnerContainer::Instance();
    container->StartCoroutine(container->GivePlayerItem(1));
    Frames(2);
    EXPECT_TRUE(PlayerPrefs::HasKey(FactoryStock::kStarterGivenKey));
}

TEST_F(FactoryWithStarterTakenTest, AVisitAfterTheStarterBoxesWereTakenFindsTheContainerEmpty) {
    EXPECT_EQ(StoredByColour(), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(FactorySceneTest, ALockedLinesMachinesSenseNothingUntilTheirAreaOpens) {
    auto sensing = [](const FactoryArea& area) {
        int on = 0;
        for (const ProcessMachine* machine : area.line->machines) on += machine->GetComponent<Collider>()->enabled();
        return on;
    };
    const std::vector<FactoryArea*> areas = Areas();
    const int machines = static_cast<int>(areas[0]->line->machines.size());
    ASSERT_EQ(machines, 5);
    EXPECT_EQ(sensing(*areas[0]), machines) << "the open area's line works";
    EXPECT_EQ(sensing(*areas[1]), 0);
    areas[1]->PendingTrigger()->UpdateUnlockableStatus(1.01f);
    Frames(1);
    EXPECT_EQ(sensing(*areas[1]), machines) << "its line wakes with the unlock";
    EXPECT_EQ(sensing(*areas[2]), 0);
}

// Whichever camera has the view (the player's, an area's while paying, the overview), the top of the picture
// is still floor: a view tilted up far enough to show the sky would show more sky than ground.
TEST_F(FactorySceneTest, NoCameraLooksUpAtTheSky) {
    std::vector<VirtualCamera*> cameras;
    engine().FindObjectsOfType(cameras, true);
    ASSERT_GE(cameras.size(), 6u) << "the player's, four areas' and the overview";
    for (const VirtualCamera* camera : cameras) {
        const float below = std::asin(-camera->transform().forward().y) * 180.0f / 3.14159265f;
        EXPECT_GT(below - camera->fieldOfView * 0.5f, 5.0f) << camera->gameObject().name();
    }
}

TEST_F(FactoryWithSecondAreaOpenTest, ASavedUnlockOpensTheAreaWithNoPad) {
    const std::vector<FactoryArea*> areas = Areas();
    EXPECT_TRUE(areas[1]->IsOpen());
    EXPECT_FALSE(areas[2]->IsOpen());
    EXPECT_EQ(StoredByColour(), (std::vector<int>{FactoryStock::kStarterBoxes, 0, 0, 0, 0}))
        << "an older save without the starter mark still gets the starter once, and only of BLUE";
    // The vehicle drives into the open area but stops at the front of the locked one.
    StartLevel();
    for (const auto& [area, open] : {std::pair{areas[1], true}, std::pair{areas[2], false}}) {
        const float front = area->transform().position().z;
        PlaceVehicle({-14.0f, 0.0f, front + 1.0f});
        DriveWithKey(Key::W, 2.0f);
        EXPECT_EQ(Position().z > front + 5.0f, open) << "area at z " << front << ": vehicle at z " << Position().z;
    }
}

}  // namespace
}  // namespace gy
