#pragma once

#include <string>

#include "carrying/CargoType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "progression/areas/TriggerSubscription.h"

namespace gy {

class ConveyorMachineFactory;
class ParkingArea;
class SaleArea;
class UnlockableTrigger;

// One production area of the factory as a whole: the line, parking and showroom of one colour, and the pad
// that unlocks it (none for the area open from the start). Whoever plays or stocks the factory asks it
// which areas are open.
class FactoryArea : public Component {
public:
    // A lane along the west wall, kept free of every station, that joins all the areas: anyone driving from
    // one area's row of stations to another's goes by it rather than through the lines.
    static constexpr float kAisleX = -17.0f;

    CargoType cargoType = CargoType::BLUE;
    int levelId = 1;
    ConveyorMachineFactory* line = nullptr;
    ParkingArea* parking = nullptr;
    SaleArea* showroom = nullptr;
    // Empty for the first area; the pad destroys itself once its area unlocks.
    Ref<UnlockableTrigger> unlockTrigger;
    bool behindUnlockZone = false;
    std::string unlockId;   // its registry id, which names its saved progression
    int unlockLevelId = 0;  // the price level of its pad

    // Open from the start, restored as unlocked, or paid off while playing.
    bool IsOpen() const;
    // The pad still taking payments, or null once the area is open.
    UnlockableTrigger* PendingTrigger() const;

    // A locked area's line has nothing to see, so its machines rest until the area opens: their sensors
    // (each a trigger on its own body, asked about every physics step) and their idle motion (tweens).
    void Start() override;

private:
    void SenseBelt(bool on);

    TriggerSubscription<> unlocked_;
};

}  // namespace gy
