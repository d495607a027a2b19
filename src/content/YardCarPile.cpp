/*
 * Fills a grid with pooled cargo items and takes each through its cargo steps to a painted car,
 * then sets its belt and parking area. It runs once, in Start, and needs an ObjectSpawner with a
 * "ResourceItem" pool.
 */
#include "content/YardCarPile.h"

#include "carrying/Cargo.h"
#include "carrying/ResourceItem.h"
#include "frame/ObjectSpawner.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace gy {

void YardCarPile::Start() {
    ObjectSpawner* spawner = ObjectSpawner::Instance();
    if (!spawner) {
        Log::Debug("ObjectSpawner missing !");
        return;
    }
    // Half the grid's extent back from the centre: 4 columns 1.6 apart start 2.4 to the left.
    // Offsets follow the world axes; the object's rotation turns only the cars.
    const Vec3 corner = transform().position() - Vec3(spacing.x * static_cast<float>(columns - 1), 0, spacing.z * static_cast<float>(rows - 1)) * 0.5f;
    for (int i = 0; i < columns * rows; ++i) {
        const Vec3 at = corner + Vec3(spacing.x * static_cast<float>(i % columns), 0, spacing.z * static_cast<float>(i / columns));
        GameObject* made = spawner->Spawn("ResourceItem", at, transform().rotation());
        auto* car = made ? made->GetComponent<ResourceItem>() : nullptr;
        if (!car) return;
        // Types repeat in order once the grid outnumbers them.
        car->SetCargoType(static_cast<CargoType>(i % kCargoTypeCount));
        car->cargo->SwitchCargoToAlVehicle();
        car->cargo->OpenWheels();
        car->cargo->SwitchAlVehicleToPainted();
        car->SetBelt();
        car->SetParkingArea();
    }
}

}  // namespace gy
