/*
 * Runs a whole showroom, from a car arriving at the drop zone to the customer driving it off, and
 * checks the money, the queue and the upgrades on the way. BuildShowroom wires the parts by hand,
 * then Deliver raises the zone's event, which starts a sale: piles are counted on the grid at
 * once, while the car and the head customer move as time is advanced. Tests therefore read the
 * grid's count straight after Deliver but call Advance before looking at piles, cars or customers.
 * Several tests write the grid's count directly to get near its limit without making real piles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "carrying/PlayerInsideTrigger.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "production/ConveyorMachineManager.h"
#include "production/DropZone.h"
#include "production/RectangleDropZone.h"
#include "sales/RecordingPrompt.h"
#include "sales/SaleArea.h"
#include "sales/SaleAreaManager.h"
#include "sales/SaleMan.h"
#include "sales/SalesScene.h"
#include "sales/ShowroomCustomer.h"
#include "sales/ShowroomCustomerAnimationController.h"
#include "sales/ShowroomCustomerAnimationType.h"
#include "sales/ShowroomPlaces.h"

namespace gy {
namespace {

// A blue showroom at level `level`, registered as "s1": three customer slots along -X, the showroom path
// and the drive-away path along +Z, and a money grid of four spots well away from the player.
class ShowroomTest : public test::SalesTest {
protected:
    // Both the number of slot points built and the length the customer line is expected to have.
    static constexpr int kSlots = 3;

    ShowroomTest() {
        engine().templates().Register("ShowroomCustomerBLUE", [](Transform* parent) { return MakeCustomer(parent); });
        // The scene comes first because it creates the pooler and the player that the next two
        // lines use.
        BuildMoneyScene(200);
        // Far from the grid at x = 20 to 23, so piles stay lying until a test moves the player
        // there.
        MovePlayer(Vec3(-50, 0, -50));
        pooler->AddToPool("ShowroomCustomerBLUE", "ShowroomCustomerBLUE", 8);
    }

    // The model hangs on its own child so that it can be hidden while the customer's root stays
    // active, which is what happens when the customer gets into the car. The animator gets the two
    // states Idle and Walk.
    static GameObject* MakeCustomer(Transform* parent) {
        GameObject* root = GameObject::Create("Customer", parent);
        auto* customer = root->AddComponent<ShowroomCustomer>();
        GameObject* model = GameObject::Create("Model", &root->transform());
        customer->modelHolder = &model->transform();
        auto* animator = root->AddComponent<Animator>();
        animator->AddState("Idle");
        animator->AddState("Walk");
        customer->customerAnimationController = root->AddComponent<ShowroomCustomerAnimationController>();
        return root;
    }

    // The position is set after parenting and in world space, so the coordinates in BuildShowroom
    // hold wherever the parent stands.
    Transform* Point(Transform& parent, Vec3 at) {
        GameObject* point = GameObject::Create("Point", &parent);
        point->transform().SetPosition(at);
        return &point->transform();
    }

    // Can be called more than once in a test: each call makes a further showroom and points the
    // members at it, so Deliver and PilesForOneCar work on the latest one. Only the area's LevelId
    // depends on `level`; the layout and the id "s1" are the same each time.
    void BuildShowroom(int level = 1) {
        engine().BeginBuildBatch();
        GameObject::Create("AnimationTypes")->AddComponent<ShowroomCustomerAnimationType>();
        lines = GameObject::Create("Lines")->AddComponent<ConveyorMachineManager>();
        // The showroom's colour is looked up here, so BLUE has to lead to the same material object
        // that the dressing test compares against.
        lines->conveyorMaterials.push_back({CargoType::BLUE, blue});
        manager = GameObject::Create("SaleAreaManager")->AddComponent<SaleAreaManager>();
        manager->saleAreaUpgradePrompt = &prompt;

        GameObject* root = GameObject::Create("Showroom");
        area = root->AddComponent<SaleArea>();
        area->LevelId = level;
        places = GameObject::Create("Places", &root->transform())->AddComponent<ShowroomPlaces>();
        // Points at z = 0, 2, 4 and 6; the car's showroom path ends at (0, 0, 6).
        for (int i = 0; i < 4; ++i) places->carPath.push_back(Point(places->transform(), Vec3(0, 0, 2.0f * i)));
        // Points at z = 10, 15 and 20, continuing in the direction of the first path.
        for (int i = 0; i < 3; ++i) places->selledCarPath.push_back(Point(places->transform(), Vec3(0, 0, 10.0f + 5 * i)));
        // Slots at x = -2, -3 and -4, level with the end of the showroom path at z = 6.
        for (int i = 0; i < kSlots; ++i) places->customerSlots.push_back(Point(places->transform(), Vec3(-2.0f - i, 0, 6)));
        GameObject* gridObject = GameObject::Create("MoneyGrid", &root->transform());
        places->rectangleDropZone = grid = gridObject->AddComponent<RectangleDropZone>();
        for (int i = 0; i < 4; ++i) grid->basePlaces.push_back(Point(gridObject->transform(), Vec3(20.0f + i, 0, 0)));

        GameObject* man = GameObject::Create("SaleMan", &root->transform());
        saleMan = man->AddComponent<SaleMan>();
        for (int i = 0; i < 2; ++i) {
            auto* renderer = GameObject::Create("Body", &man->transform())->AddComponent<MeshRenderer>();
            // All three entries start grey, so a test can tell which one was recoloured and which
            // were left alone.
            renderer->materials = {grey, grey, grey};
            saleMan->targetRenderers.push_back(renderer);
        }
        saleMan->speedText = GameObject::Create("Label", &man->transform())->AddComponent<Text>();
        saleMan->showroomPlaces = places;
        zone = GameObject::Create("DropZone", &root->transform())->AddComponent<DropZone>();
        zone->IsProduced = true;
        zone->addOwnContainer = false;
        // Deliberately not the showroom's colour: the zone has to be changed to BLUE by the
        // showroom itself.
        zone->currentType = CargoType::RED;
        // The salesman and the area must share one zone, since Deliver raises the event on it and
        // the area reports it to the workers.
        saleMan->dropZone = area->dropZone = zone;
        area->showroomPlaces = places;
        area->saleMan = saleMan;
        area->upgradeTrigger = GameObject::Create("Upgrade", &root->transform())->AddComponent<PlayerInsideTrigger>();
        // The id is also the tail of the saved speed's key, "sale_speed" followed by "s1".
        manager->saleData.push_back({area, "s1"});
        engine().EndBuildBatch();
    }

    // A finished car put down at the showroom's drop zone.
    ResourceItem* Deliver() {
        // Raises the event directly, with no player or worker carrying the car. The car starts at
        // z = -1, just before the first point of the showroom path.
        auto* car = GameObject::Create("Car")->AddComponent<ResourceItem>();
        car->transform().SetPosition(Vec3(0, 0, -1));
        zone->OnItemCollected.Raise(car);
        return car;
    }

    // The piles the grid counts after one sale at this income stage.
    int PilesForOneCar(ConveyorStage incomeStage) {
        // The difference is taken without advancing time, which works because the count goes up
        // while the event is being handled, before the piles have landed. Near the grid's limit
        // the result can be 0.
        area->SetIncomeStage(incomeStage);
        const int before = grid->count;
        Deliver();
        return grid->count - before;
    }

    // Tests compare these by pointer, so it matters that the same objects are handed to the lines
    // and the renderers.
    std::shared_ptr<Material> blue = Material::Create("Blue", Color::blue());
    std::shared_ptr<Material> grey = Material::Create("Grey", Color::white());
    test::RecordingPrompt prompt;
    ConveyorMachineManager* lines = nullptr;
    SaleAreaManager* manager = nullptr;
    SaleArea* area = nullptr;
    ShowroomPlaces* places = nullptr;
    RectangleDropZone* grid = nullptr;
    SaleMan* saleMan = nullptr;
    DropZone* zone = nullptr;
};

// The stages give 1, 2, 3 and 5 piles from Stage0 to Stage3. Stage3 appears at level 1 and at
// level 3 with the same 5, which shows that the level has no say in it.
TEST_F(ShowroomTest, EveryShowroomTakesItsPilesPerCarFromTheFirstAreasIncomeRow) {
    const struct {
        int level;
        ConveyorStage stage;
        int piles;
    } cases[] = {{1, ConveyorStage::Stage0, 1}, {1, ConveyorStage::Stage3, 5}, {3, ConveyorStage::Stage3, 5},
                 {3, ConveyorStage::Stage1, 2}, {5, ConveyorStage::Stage2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        BuildShowroom(c.level);
        EXPECT_EQ(PilesForOneCar(c.stage), c.piles);
    }
}

// Income and sale speed are separate stages: with the speed at Stage2, an income of Stage1 still
// gives 2 piles.
TEST_F(ShowroomTest, SaleSpeedUpgradesChangeTheLabelButNeitherThePilesNorHowOftenACarIsSold) {
    BuildShowroom();
    EXPECT_EQ(saleMan->speedText->text, "1X");
    saleMan->SetSellSpeed(ConveyorStage::Stage1);
    EXPECT_EQ(saleMan->speedText->text, "1.5X");
    saleMan->SetSellSpeed(ConveyorStage::Stage2);
    EXPECT_EQ(saleMan->speedText->text, "2X");
    EXPECT_EQ(PilesForOneCar(ConveyorStage::Stage1), 2);
    EXPECT_FLOAT_EQ(places->GetRequestDuration(), 1.225f);
}

TEST_F(ShowroomTest, TheManagerRestoresTheSavedSaleSpeedAtCreation) {
    // Has to be stored before BuildShowroom, because the manager reads it while the showroom is
    // being created. The saved 3 becomes Stage3 and the label "3X".
    PlayerPrefs::SetInt(std::string("sale_speed") + "s1", 3);
    BuildShowroom();
    EXPECT_EQ(places->stage, ConveyorStage::Stage3);
    EXPECT_EQ(saleMan->speedText->text, "3X");
}

TEST_F(ShowroomTest, TheRoomTestIsMadeOncePerCarSo149PilesTakeAllThreeOfTheNextCar) {
    BuildShowroom();
    area->SetIncomeStage(ConveyorStage::Stage2);  // three piles a car
    // One below the limit of 150. The room test passes at 149 and is not repeated for each pile,
    // so all three are counted and the grid ends at 152, above its limit.
    grid->count = 149;
    Deliver();
    EXPECT_EQ(grid->count, 152);
    // Long enough for the jumps to end, after which a pile that stays becomes pickable.
    Advance(1.0f);
    int lying = 0;
    // Spawned piles are children of the pooler, next to its idle objects and its customers, hence
    // the three conditions. Finding 3 shows that none of them vanished on landing.
    for (Transform* child : pooler->transform().children()) {
        auto* pile = child->gameObject().GetComponent<WorldMoney>();
        if (pile && child->gameObject().activeSelf() && pile->isPickable) ++lying;
    }
    EXPECT_EQ(lying, 3);
}

TEST_F(ShowroomTest, AFullGridLetsTheNextCarsPilesVanishUntilThePlayerPicksOneUp) {
    BuildShowroom();
    area->SetIncomeStage(ConveyorStage::Stage2);
    // 147 and three piles make exactly 150, so the first car still fits and the second finds the
    // grid full.
    grid->count = 147;
    Deliver();
    Advance(1.0f);
    ASSERT_EQ(grid->count, 150);
    Deliver();
    // The second car is still sold; its piles are thrown but not counted, and they are gone after
    // the next second.
    EXPECT_EQ(grid->count, 150);
    Advance(1.0f);
    int active = 0;
    for (Transform* child : pooler->transform().children()) {
        if (child->gameObject().GetComponent<WorldMoney>() && child->gameObject().activeSelf()) ++active;
    }
    EXPECT_EQ(active, 3);  // only the first car's piles are left

    MovePlayer(Vec3(20, 0, 0));  // onto the grid
    Advance(0.1f);
    // Just three of the 150 are real piles, so the count falls only a little, but any drop below
    // 150 makes room for a whole car.
    EXPECT_LT(grid->count, 150);
    // The player leaves again so that nothing is collected while the next car's piles are counted.
    MovePlayer(Vec3(-50, 0, -50));
    Advance(1.0f);
    const int before = grid->count;
    Deliver();
    EXPECT_EQ(grid->count, before + 3);
}

// Follows one sale along a timeline. At 0.3 s the car is still on the showroom path; at 0.4 s it
// stands at (0, 0, 6) and the head customer has left the line. At 0.6 s his model is hidden, at
// 1.3 s the car is down to half size, and by 1.7 s the car is destroyed and the customer is
// inactive.
TEST_F(ShowroomTest, ASoldCarShrinksAlongTheShowroomPathAndTheHeadCustomerDrivesItAway) {
    BuildShowroom();
    ShowroomCustomer* head = places->showroomCustomers.front();
    ResourceItem* car = Deliver();
    // A Ref turns false once its object is destroyed, so it can still be tested at the end, when
    // the raw car pointer must no longer be used.
    Ref<GameObject> carObject = &car->gameObject();
    EXPECT_EQ(places->sellingCar, car);
    Advance(0.3f);
    EXPECT_EQ(places->showroomCustomers.front(), head);  // still on the showroom path
    Advance(0.1f);
    EXPECT_NEAR(Vec3::Distance(car->transform().position(), Vec3(0, 0, 6)), 0.0f, 0.05f);
    EXPECT_NE(places->showroomCustomers.front(), head);
    EXPECT_NEAR(car->transform().eulerAngles().z, 0.0f, 1e-3f);
    Advance(0.2f);
    EXPECT_FALSE(head->modelHolder->gameObject().activeSelf());
    Advance(0.7f);
    EXPECT_NEAR(car->transform().localScale().x, 0.5f, 1e-3f);
    Advance(0.4f);
    EXPECT_FALSE(carObject);
    EXPECT_FALSE(head->gameObject().activeSelf());
    // The customer goes back to the pool with his model shown and his scale at 1, or his next turn
    // would start invisible or shrunken.
    EXPECT_TRUE(head->modelHolder->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(head->transform().localScale().x, 1.0f);
}

TEST_F(ShowroomTest, AfterEverySaleTheLineHasOneCustomerStandingOnEachSlot) {
    BuildShowroom();
    ASSERT_EQ(places->showroomCustomers.size(), static_cast<std::size_t>(kSlots));
    Deliver();
    // At 0.2 s the first car is still on the showroom path, so the second sale begins before the
    // first has taken its customer.
    Advance(0.2f);
    Deliver();  // two sales under way at once
    Advance(3.0f);
    ASSERT_EQ(places->showroomCustomers.size(), static_cast<std::size_t>(kSlots));
    // The size alone would not reveal one customer queued twice; the set does, since duplicates
    // collapse in it.
    std::set<ShowroomCustomer*> distinct(places->showroomCustomers.begin(), places->showroomCustomers.end());
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kSlots));
    for (int i = 0; i < kSlots; ++i) {
        ShowroomCustomer* customer = places->showroomCustomers[static_cast<std::size_t>(i)];
        EXPECT_TRUE(customer->gameObject().activeSelf());
        EXPECT_NEAR(Vec3::Distance(customer->transform().position(), places->customerSlots[static_cast<std::size_t>(i)]->position()), 0.0f, 1e-3f);
        // Standing on the slot is not enough: the walk animation must have ended too.
        EXPECT_TRUE(customer->GetComponent<Animator>()->IsInState("Idle"));
    }
}

TEST_F(ShowroomTest, OverlappingSalesNeverPutABusyCustomerInTheLine) {
    BuildShowroom();
    // A car every 0.1 s keeps more customers busy, waiting or driving off, than the pool of 8 holds.
    std::vector<Ref<GameObject>> cars;
    // Refs again, because these cars are destroyed while the list is still in use.
    for (int i = 0; i < 20; ++i) {
        cars.emplace_back(&Deliver()->gameObject());
        for (int frame = 0; frame < 6; ++frame) {
            Frames(1);
            // Checked after each single frame, since a customer taken back by the pool while he is
            // waiting might be inactive only briefly and be missed at the end of the rush.
            for (ShowroomCustomer* waiting : places->showroomCustomers) ASSERT_TRUE(waiting->gameObject().activeSelf());
        }
    }
    Advance(3.0f);
    for (const Ref<GameObject>& car : cars) EXPECT_FALSE(car) << "every sold car is driven off or cleared";

    // Once the rush is over the next sale fills the line again.
    Deliver();
    Advance(3.0f);
    ASSERT_EQ(places->showroomCustomers.size(), static_cast<std::size_t>(kSlots));
    std::set<ShowroomCustomer*> distinct(places->showroomCustomers.begin(), places->showroomCustomers.end());
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kSlots));
    for (int i = 0; i < kSlots; ++i) {
        ShowroomCustomer* customer = places->showroomCustomers[static_cast<std::size_t>(i)];
        EXPECT_TRUE(customer->gameObject().activeSelf());
        EXPECT_NEAR(Vec3::Distance(customer->transform().position(), places->customerSlots[static_cast<std::size_t>(i)]->position()), 0.0f, 1e-3f);
    }
}

TEST_F(ShowroomTest, TheShowroomDressesItsSalesmanAndZoneInItsColourAndAnswersTheWorkers) {
    BuildShowroom(4);
    // Each body has a different entry recoloured: the first body's entry 0 and the second body's
    // entry 2. The second body's entry 0 stays grey.
    EXPECT_EQ(saleMan->targetRenderers[0]->materials[0], blue);
    EXPECT_EQ(saleMan->targetRenderers[1]->materials[2], blue);
    EXPECT_EQ(saleMan->targetRenderers[1]->materials[0], grey);
    EXPECT_EQ(zone->currentType, CargoType::BLUE);
    EXPECT_EQ(manager->GetSaleAreaDropZoneTransform(CargoType::BLUE), &zone->transform());
    // A colour that no showroom sells gives null, as an unknown id does below, so callers have to
    // check.
    EXPECT_EQ(manager->GetSaleAreaDropZoneTransform(CargoType::RED), nullptr);
    EXPECT_EQ(manager->GetMachineRef("s1"), area);
    EXPECT_EQ(manager->GetMachineRef("s2"), nullptr);

    // Raised by hand in place of a player walking into the trigger. The prompt receives the id
    // from the manager's entry and the level from the area.
    area->upgradeTrigger->OnEnterTrigger.Raise();
    EXPECT_EQ(prompt.opened, 1);
    EXPECT_EQ(prompt.targetId, "s1");
    EXPECT_EQ(prompt.level, 4);
    area->upgradeTrigger->OnExitTrigger.Raise();
    EXPECT_EQ(prompt.closed, 1);
}

}  // namespace
}  // namespace gy
