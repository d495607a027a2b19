/*
 * Follows a sale worker between the parking area and the showroom, once with cars to carry and
 * once with none. The worker's isReachCar flag marks the two legs: true from the pickup point on,
 * false again after the showroom. It turns true even without a car, so the tests look at the
 * container to learn whether something was picked up.
 */
#include <gtest/gtest.h>

#include "carrying/ResourceContainer.h"
#include "progression/SaleNPCSlaveUtilities.h"
#include "sales/ParkPoint.h"
#include "workers/SaleNPCSlave.h"
#include "workers/WorkersScene.h"

namespace gy::test {
namespace {

class SaleWorkersTest : public WorkersTest {
protected:
    // Set in the constructor, so it holds before a test calls Load.
    SaleWorkersTest() { withSales = true; }
};

TEST_F(SaleWorkersTest, ASaleWorkerCarriesAParkedCarOfItsAreaToItsShowroomAndLeavesLooseBoxesAlone) {
    SaleNPCSlaveUtilities::SetNPCSlaveCountStage(kSellers, FactoryStage::Stage1);
    Load();
    auto* worker = WorkerOf<SaleNPCSlave>(*sellers, 0);
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->startPosition, parking->GetPoint(0)->transform().position()) << "its first trip: the front point";
    EXPECT_EQ(worker->currentLoadedCargoType, CargoType::BLUE);
    // A raw box lies where the worker starts, its collider live as on a belt.
    ResourceItem* box = ObjectSpawner::Instance()->Spawn("ResourceItem", worker->transform().position(), Quat::identity())
                            ->GetComponent<ResourceItem>();
    // The box has the same colour the worker carries, so a wrong colour cannot be the reason it is
    // left lying.
    box->SetCargoType(CargoType::BLUE);
    box->SetBelt();
    ResourceItem* car = ParkCar();
    std::vector<ResourceItem*> sold;
    showroom->dropZone->OnItemCollected.Add([&](ResourceItem* item) { sold.push_back(item); });

    ASSERT_TRUE(RunUntil(20.0f, [&] { return worker->isReachCar; }));
    ASSERT_EQ(worker->GetContainer()->BoxCount(), 1);
    EXPECT_EQ(worker->GetContainer()->StackList()[0], car);
    // The only parked car now rides with the worker, so the parking has none left to offer.
    EXPECT_EQ(parking->GetParkingCarTransform(), nullptr) << "its point is free";
    EXPECT_FALSE(worker->GetContainer()->StackList()[0] == box);
    ASSERT_TRUE(RunUntil(40.0f, [&] { return !sold.empty(); }));
    EXPECT_EQ(sold.front(), car);
    EXPECT_EQ(worker->GetContainer()->BoxCount(), 0);

    // After its delivery it heads for the newest parked car.
    ParkCar();
    // Waits for the showroom leg to end before reading startPosition, which is chosen anew for the
    // next trip.
    ASSERT_TRUE(RunUntil(20.0f, [&] { return !worker->isReachCar; }));
    EXPECT_EQ(worker->startPosition, parking->GetPoint(0)->transform().position());
    ASSERT_TRUE(RunUntil(40.0f, [&] { return sold.size() == 2; }));
}

TEST_F(SaleWorkersTest, WithNoCarParkedASaleWorkerStillShuttlesToTheShowroomAndBack) {
    SaleNPCSlaveUtilities::SetNPCSlaveCountStage(kSellers, FactoryStage::Stage1);
    Load();
    auto* worker = WorkerOf<SaleNPCSlave>(*sellers, 0);
    ASSERT_NE(worker, nullptr);
    // Kept from before the first trip, to show that a round with nothing to fetch does not move
    // the pickup point.
    const Vec3 firstPickup = worker->startPosition;
    ASSERT_TRUE(RunUntil(20.0f, [&] { return worker->isReachCar; }));
    EXPECT_EQ(worker->GetContainer()->BoxCount(), 0);
    EXPECT_EQ(worker->endPosition, showroom->dropZone->transform().position());
    ASSERT_TRUE(RunUntil(40.0f, [&] { return !worker->isReachCar; }));
    EXPECT_EQ(worker->startPosition, firstPickup) << "an empty parking leaves the pickup point where it was";
}

}  // namespace
}  // namespace gy::test
