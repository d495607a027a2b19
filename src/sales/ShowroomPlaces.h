#pragma once

#include <array>
#include <string>
#include <vector>

#include "carrying/CargoType.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "production/IShowroomExport.h"
#include "progression/ConveyorStage.h"

namespace gy {

class RectangleDropZone;
class ResourceItem;
class ShowroomCustomer;
class Transform;

// The floor of a showroom: each sold car throws its money piles onto the money grid, rolls along the
// showroom path while it shrinks, and is driven away by the head of the waiting line, which then closes up
// with a new customer at its end.
class ShowroomPlaces : public Component, public IShowroomExport {
public:
    static constexpr float kSaleDurationFactor = 3.5f;
    static constexpr float kSoldScale = 0.5f;
    static constexpr float kPathShareOfSale = 0.3f;
    static constexpr float kPathLookAhead = 0.2f;
    static constexpr const char* kCustomerTagPrefix = "ShowroomCustomer";

    std::vector<Transform*> carPath;        // the first 4 are the showroom path
    std::vector<Transform*> selledCarPath;  // the first 3 are the drive-away path
    std::vector<Transform*> customerSlots;  // slot 0 is the head of the line
    std::array<Vec3, 4> pathCoordinates{};
    std::array<Vec3, 3> selledCarPathCoordinates{};
    std::vector<ShowroomCustomer*> showroomCustomers;  // one per slot, head first
    ResourceItem* sellingCar = nullptr;  // the car whose sale began last
    std::string moneyId = "WorldMoney1";
    float moneySpawnAmountPerCar = 1.0f;
    ConveyorStage stage = ConveyorStage::Stage0;
    CargoType cargoType = CargoType::BLUE;
    RectangleDropZone* rectangleDropZone = nullptr;

    // Piles per car from the first area's income row, whatever this showroom's own level.
    void SetIncomeStage(ConveyorStage incomeStage);
    float GetRequestDuration() const;
    // Sells the car; always accepted.
    bool PlaceNewResources(ResourceItem* car) override;

    void SpawnStartCustomers();
    void SaleResources(ResourceItem* car);
    void SetPathCoordinates();
    void GetNextCustomerOnLine(Transform* soldCar);

private:
    void ThrowMoney(const ResourceItem& car);
    // A customer nobody is using, placed at `position` (and parented, if asked), or nullptr when all are busy.
    ShowroomCustomer* TakeFreeCustomer(Vec3 position, Transform* parent);
    ShowroomCustomer* TakeNewCustomer();

    std::string customerTag_;  // "ShowroomCustomer" + the colour's name, set when the line is first filled
    std::vector<ShowroomCustomer*> knownCustomers_;  // every customer the pool gave, in the pool's order
    bool poolCameRound_ = false;                     // the pool has no customer left it did not give
};

}  // namespace gy
