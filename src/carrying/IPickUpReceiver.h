#pragma once

namespace gy {

// Something the money collector can pick up (a money pile's pickup collider answers it). Every component
// on a found collider's object that implements it is told.
class IPickUpReceiver {
public:
    virtual ~IPickUpReceiver() = default;
    virtual void SetPicked() = 0;
};

}  // namespace gy
