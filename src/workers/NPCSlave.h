#pragma once

#include "carrying/CargoType.h"
#include "workers/Forklift.h"

namespace gy {

class NPCFactory;

// A production worker: loads the next colour of its factory's resource order at its pickup point and
// drives it to the drop zone of the line that takes that colour, which pulls the load out of its stack.
class NPCSlave : public Forklift {
public:
    static constexpr int kCargoIndexRange = 10;  // the first load's place in the order is drawn from 0 … 9

    NPCFactory* masterFactory = nullptr;
    bool isLoadedWithResource = false;

    void SetMasterFactory(NPCFactory* factory);
    CargoType GetCurrentCargoType() const;
    // The drop zone of the line that takes the current colour; unchanged when no line takes it.
    void SetResourceDeliveryPoint();

    void Start() override;

protected:
    bool IsCarrying() const override { return isLoadedWithResource; }
    void DoSomethingOnReachedDestination() override;
    WorkerFactory* Factory() const override;
};

}  // namespace gy
