#pragma once

#include <vector>

#include "platform/core/Vec3.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Singleton.h"

namespace gy {

class CarDropZone;
class CollectableCar;
class Text;

// The line of cars behind the runner vehicle. Entry 0 is the vehicle's own car (the one on stackPivot) and
// is never removed; the count shown never includes it. Every physics step each car chases the one before
// it, one `distance` further along `stackDirection`, which makes the line sway. At most one add routine
// runs at a time: starting another, or knocking cars off, drops the cars it had still to add.
class CollectableCarStackManager : public Singleton<CollectableCarStackManager> {
public:
    static constexpr float kAddInterval = 0.08f;  // real seconds between two added cars
    static constexpr const char* kPoolTag = "CollectableCar";

    float smoothSpeed = 10.0f;
    float distance = 2.0f;
    float mexicanWaveDelayRate = 40.0f;
    Vec3 stackDirection;
    Transform* stackPivot = nullptr;  // carries the vehicle's own car
    Text* carCountText = nullptr;     // the runner label's count

    int CarCount() const { return static_cast<int>(_stackList.size()) - 1; }
    // The last entry's position (the vehicle's while no car is carried).
    Vec3 LastCarPos() const;
    const std::vector<CollectableCar*>& StackList() const { return _stackList; }
    // Whether an add routine is running.
    bool IsAdding() const;

    void SetCarIndexes();
    // Every entry pulses, the last car first and the vehicle last, 1 / mexicanWaveDelayRate s apart.
    void DoMexicanWave();
    void CollectCar(CollectableCar* car);
    void AddCar(int amount);
    // `amount` pooled cars, one every kAddInterval of real time.
    void AddCarAsync(int amount);
    // Knocks off the car at `index` and every car behind it; the last car alone vanishes instead.
    void RemoveAtFromLastIndexOfList(int index);
    // Out of the line without vanishing (a drop gate took it).
    void RecycleCarFromGivenIndexOfList(int index);
    // Jumps a car that left the line ahead onto the track, where it can be collected again.
    void Sprink(CollectableCar& car);
    // Sends every car still in the line to `dropZone`, alternating its bands, and leaves only the vehicle.
    void DeliverCarriedCars(CarDropZone& dropZone);

    void Awake() override;
    void FixedUpdate() override;

private:
    Routine AddCarRoutine(int amount);
    void StopAdding();
    // Appends a pooled car at the end of the line; false when the pool had none to give.
    bool AppendPooledCar();
    void Join(CollectableCar& car);
    // The line's swing, one physics step of `dt` seconds.
    void Swing(float dt);
    // Removes entry `index` and returns its car; entry 0 and indexes out of range give nullptr.
    CollectableCar* Detach(int index);

    std::vector<CollectableCar*> _stackList;
    Coroutine cor;
};

}  // namespace gy
