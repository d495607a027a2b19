#include "sales/ShowroomPlaces.h"

#include <algorithm>

#include "carrying/ResourceItem.h"
#include "frame/ObjectPooler.h"
#include "frame/ObjectSpawner.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "production/RectangleDropZone.h"
#include "progression/ConveyorBeltUpgradeDat.h"
#include "progression/SaleAreaData.h"
#include "progression/StageIndex.h"
#include "sales/ShowroomCustomer.h"
#include "sales/WorldMoney.h"

namespace gy {

namespace {
constexpr std::array<const char*, kCargoTypeCount> kCargoTypeNames{"BLUE", "GREEN", "ORANGE", "YELLOW",
                                                                   "RED"};
}  // namespace

void ShowroomPlaces::SetIncomeStage(ConveyorStage incomeStage) {
    moneySpawnAmountPerCar =
        static_cast<float>(ConveyorBeltUpgradeDat::moneySpawnAmountPerCarLevel1[StageIndex(incomeStage)]);
}

float ShowroomPlaces::GetRequestDuration() const {
    return SaleAreaData::carSellDuration[StageIndex(stage)] * kSaleDurationFactor;
}

bool ShowroomPlaces::PlaceNewResources(ResourceItem* car) {
    ThrowMoney(*car);
    sellingCar = car;
    SaleResources(car);
    return true;
}

void ShowroomPlaces::ThrowMoney(const ResourceItem& car) {
    if (!rectangleDropZone) {
        Log::Debug("RectangleDropZone missing !");
        return;
    }
    ObjectPooler* pooler = ObjectPooler::Instance();
    Transform* poolParent = pooler ? &pooler->transform() : nullptr;
    // Asked once per car: a car that starts below the limit puts all its piles on the grid.
    const bool hasRoom = rectangleDropZone->CanGetPosition();
    RectangleDropZone* grid = rectangleDropZone;
    for (int i = 0; static_cast<float>(i) < moneySpawnAmountPerCar; ++i) {
        const auto [place, forward] = grid->GetPositionAndRotation();
        WorldMoney* pile =
            WorldMoney::SpawnMoneyWithJump(moneyId, poolParent, !hasRoom, car.transform().position(), place, forward);
        if (!pile || !hasRoom) continue;
        grid->IncreaseCount();
        pile->OnPicked = [grid] { grid->DecreaseCount(); };
    }
}

void ShowroomPlaces::SetPathCoordinates() {
    for (std::size_t i = 0; i < pathCoordinates.size(); ++i) pathCoordinates[i] = carPath[i]->position();
    for (std::size_t i = 0; i < selledCarPathCoordinates.size(); ++i) {
        selledCarPathCoordinates[i] = selledCarPath[i]->position();
    }
}

void ShowroomPlaces::SaleResources(ResourceItem* car) {
    SetPathCoordinates();
    car->SetShowRoom();
    const float duration = GetRequestDuration();
    Transform& moving = car->transform();
    TweenScale(moving, kSoldScale, duration);
    TweenPath(moving, pathCoordinates, kPathShareOfSale * duration)
        .SetLookAt(kPathLookAhead)
        .OnUpdate([&moving] {
            const Vec3 angles = moving.eulerAngles();
            moving.SetEulerAngles({angles.x, angles.y, 0.0f});
        })
        .OnComplete([this, &moving] { GetNextCustomerOnLine(&moving); });
}

ShowroomCustomer* ShowroomPlaces::TakeFreeCustomer(Vec3 position, Transform* parent) {
    ShowroomCustomer* customer = nullptr;
    for (ShowroomCustomer* known : knownCustomers_) {
        if (known->gameObject().activeSelf()) continue;
        known->gameObject().SetActive(true);
        customer = known;
        break;
    }
    if (!customer) customer = TakeNewCustomer();
    if (!customer) return nullptr;
    Transform& placed = customer->transform();
    placed.SetPosition(position);
    if (parent) {
        placed.SetForward(parent->forward());
        placed.SetParent(parent, true);
    }
    return customer;
}

ShowroomCustomer* ShowroomPlaces::TakeNewCustomer() {
    if (poolCameRound_) return nullptr;
    ObjectPooler* pooler = ObjectPooler::Instance();
    // The pool hands its customers out in turn, busy or not. It is asked only while all the customers it gave
    // this showroom are busy, so what it hands out next is either one it never gave, or the first one again:
    // asked at the first one's place, the pool coming round moves nobody.
    const Vec3 at = knownCustomers_.empty() ? Vec3::zero() : knownCustomers_.front()->transform().position();
    GameObject* object = pooler ? pooler->Spawn(customerTag_, at) : nullptr;
    ShowroomCustomer* customer = object ? object->GetComponent<ShowroomCustomer>() : nullptr;
    if (!customer) {
        Log::Debug("{} missing !", customerTag_);
        return nullptr;
    }
    if (std::find(knownCustomers_.begin(), knownCustomers_.end(), customer) != knownCustomers_.end()) {
        poolCameRound_ = true;  // every customer of the pool is this showroom's now, and all are busy
        return nullptr;
    }
    knownCustomers_.push_back(customer);
    return customer;
}

void ShowroomPlaces::SpawnStartCustomers() {
    customerTag_ = std::string(kCustomerTagPrefix) + kCargoTypeNames[static_cast<std::size_t>(cargoType)];
    for (Transform* slot : customerSlots) {
        ShowroomCustomer* customer = TakeFreeCustomer(slot->position(), nullptr);
        if (!customer) continue;
        customer->transform().LookAt(slot->position() + slot->forward());
        showroomCustomers.push_back(customer);
    }
}

void ShowroomPlaces::GetNextCustomerOnLine(Transform* soldCar) {
    if (showroomCustomers.empty()) {
        // Nobody to drive it away (every customer was busy): the sale still ends.
        ObjectSpawner::Recycle(&soldCar->gameObject());
    } else {
        ShowroomCustomer* buyer = showroomCustomers.front();
        showroomCustomers.erase(showroomCustomers.begin());
        buyer->BuyCar(soldCar, selledCarPathCoordinates);
    }
    // Places left empty while every customer was busy are filled again too.
    while (showroomCustomers.size() < customerSlots.size()) {
        ShowroomCustomer* newcomer = TakeFreeCustomer(customerSlots.back()->position(), &transform());
        if (!newcomer) break;
        showroomCustomers.push_back(newcomer);
    }
    const std::size_t waiting = std::min(showroomCustomers.size(), customerSlots.size());
    for (std::size_t i = 0; i < waiting; ++i) showroomCustomers[i]->GoNewLinePosition(customerSlots[i]);
}

}  // namespace gy
