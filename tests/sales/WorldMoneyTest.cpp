/*
 * Follows a money pile through its life: thrown or placed, lying, touched, flying to the player,
 * credited and handed out again by the pool. The collector takes piles through physics, so tests
 * steer collection by where the player stands and how far time is advanced. The later tests rely
 * on the pool holding 20 piles and reusing them in order, so that the 21st spawn gets the first
 * pile back.
 */
#include <gtest/gtest.h>

#include "frame/GameEconomy.h"
#include "production/RectangleDropZone.h"
#include "sales/SalesScene.h"

namespace gy {
namespace {

// Uses the default pool of 20; the player starts at the origin, within reach of piles near it.
class WorldMoneyTest : public test::SalesTest {
protected:
    WorldMoneyTest() { BuildMoneyScene(); }

    // A pile thrown onto a grid that counts it until it is collected, as a showroom throws one.
    WorldMoney* ThrowOnto(RectangleDropZone& grid, Vec3 from) {
        const auto [place, forward] = grid.GetPositionAndRotation();
        WorldMoney* pile = WorldMoney::SpawnMoneyWithJump("WorldMoney1", &pooler->transform(), false, from, place, forward);
        grid.IncreaseCount();
        // The callback holds the grid by reference, so the grid must live as long as the pile can
        // still call it.
        pile->OnPicked = [&grid] { grid.DecreaseCount(); };
        return pile;
    }

    RectangleDropZone* NewGrid(Vec3 at) {
        GameObject* object = GameObject::Create("Grid");
        object->transform().SetPosition(at);
        return object->AddComponent<RectangleDropZone>();
    }
};

TEST_F(WorldMoneyTest, APileInTheAirCannotBeCollectedAndBecomesCollectableWhenItsJumpEnds) {
    WorldMoney* pile = WorldMoney::SpawnMoneyWithJump("WorldMoney1", &pooler->transform(), false, Vec3(0, 0, 1),
                                                      Vec3(0, 0, 2), Vec3::forward());
    ASSERT_NE(pile, nullptr);
    // The jump ends between 0.65 s and 0.72 s. The collector takes the pile as soon as it has
    // landed, so the later check looks for isPicked.
    Advance(0.65f);  // right over the player the whole way
    EXPECT_FALSE(pile->isPickable);
    EXPECT_FALSE(pile->isPicked);
    Advance(0.07f);
    EXPECT_TRUE(pile->isPicked);
    EXPECT_NEAR(Vec3::Distance(pile->transform().forward(), Vec3::forward()), 0.0f, 1e-3f);
}

TEST_F(WorldMoneyTest, ATouchedPileIsCreditedOnceHalfASecondLaterWithItsOwnAmount) {
    GameEconomy::AdjustPlayerMoney(1000);
    WorldMoney* pile = WorldMoney::SpawnMoney("WorldMoney1", Vec3(1, 0, 0), Vec3::forward(), nullptr);
    // Differs from the template's 100, so the credit must come from this pile: 1000 + 250 = 1250.
    pile->moneyAmount = 250;
    Frames(2);  // the physics world sees it from its next step on
    ASSERT_TRUE(pile->isPicked);
    EXPECT_EQ(pile->transform().parent(), &currency->transform());
    // A repeated call must neither restart the flight nor add a second credit; the last check, a
    // second later, still finds 1250.
    pile->SetPicked();  // the collector keeps telling it while it flies
    Advance(0.45f);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 1000);
    Advance(0.1f);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 1250);
    EXPECT_FALSE(pile->gameObject().activeSelf());
    Advance(1.0f);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 1250);
}

TEST_F(WorldMoneyTest, APileThatVanishesOnLandingIsNeverCredited) {
    // The third argument, true, makes the pile vanish on landing. It comes down within the
    // player's reach, yet nothing is credited.
    WorldMoney* pile = WorldMoney::SpawnMoneyWithJump("WorldMoney1", &pooler->transform(), true, Vec3(0, 0, 1),
                                                      Vec3(0, 0, 2), Vec3::forward());
    Advance(1.5f);
    EXPECT_FALSE(pile->gameObject().activeSelf());
    EXPECT_EQ(GameEconomy::PlayerMoney(), 0);
}

TEST_F(WorldMoneyTest, ThePoolHandingOutALyingPileAgainFreesItsGridPlaceFirst) {
    MovePlayer(Vec3(50, 0, 50));
    RectangleDropZone* grid = NewGrid(Vec3(10, 0, 0));
    WorldMoney* first = ThrowOnto(*grid, Vec3::zero());
    // With the first pile this makes 20, the whole pool, so the next spawn has to reuse one.
    for (int i = 1; i < 20; ++i) ThrowOnto(*grid, Vec3::zero());
    Advance(1.0f);
    ASSERT_EQ(grid->count, 20);
    // The pool's ring comes round to the first pile, still lying there.
    WorldMoney* again = WorldMoney::SpawnMoneyWithJump("WorldMoney1", nullptr, false, Vec3::zero(), Vec3(20, 0, 0),
                                                       Vec3::forward());
    EXPECT_EQ(again, first);
    // Reuse calls the old OnPicked before the pile is thrown again, which takes the count from 20
    // to 19.
    EXPECT_EQ(grid->count, 19);
    EXPECT_FALSE(again->isPickable);
}

TEST_F(WorldMoneyTest, APileTakenAgainInMidFlightIsCreditedThenAndFreesItsPlaceOnlyOnce) {
    RectangleDropZone* grid = NewGrid(Vec3(1, 0, 0));
    WorldMoney* pile = ThrowOnto(*grid, Vec3(1, 0, 0));
    // The pile landed and was touched shortly before this, and its credit takes half a second, so
    // it is still flying to the player.
    Advance(0.75f);
    ASSERT_TRUE(pile->isPicked);
    EXPECT_EQ(grid->count, 0);
    ThrowOnto(*grid, Vec3(1, 0, 0));  // a second pile lies there too now
    MovePlayer(Vec3(50, 0, 50));
    // The first pile, the second one and these 18 use up the pool of 20 with no time passing, so
    // the next spawn returns the pile that is still in flight.
    for (int i = 0; i < 18; ++i) WorldMoney::SpawnMoneyWithJump("WorldMoney1", nullptr, true, {}, {}, Vec3::forward());
    EXPECT_EQ(GameEconomy::PlayerMoney(), 0);

    WorldMoney* again = WorldMoney::SpawnMoneyWithJump("WorldMoney1", nullptr, false, Vec3(30, 0, 0), Vec3(30, 0, 0),
                                                       Vec3::forward());
    ASSERT_EQ(again, pile);
    // Reuse pays the pending 100 at once. The grid was already freed when the pile was touched, so
    // its count stays at 1 for the second pile.
    EXPECT_EQ(GameEconomy::PlayerMoney(), kPileValue);
    EXPECT_EQ(grid->count, 1);
    EXPECT_TRUE(again->gameObject().activeSelf());
    // Longer than the interrupted flight would have lasted: its ending must not credit again or
    // switch off the reused pile.
    Advance(1.0f);
    EXPECT_TRUE(again->isPickable);
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_EQ(GameEconomy::PlayerMoney(), kPileValue);
}

TEST_F(WorldMoneyTest, AnUnknownPoolTagGivesNoPile) {
    EXPECT_EQ(WorldMoney::SpawnMoneyWithJump("WorldMoney9", nullptr, false, {}, {}, Vec3::forward()), nullptr);
    EXPECT_EQ(WorldMoney::SpawnMoney("WorldMoney9", {}, Vec3::forward(), nullptr), nullptr);
}

}  // namespace
}  // namespace gy
