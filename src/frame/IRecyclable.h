#pragma once

namespace gy {

// A component with state of its own beyond what its tree's poses and flags say (a colour, a flag set in
// play, subscribers): the object spawner calls this on a used tree before handing it out again, so that
// it starts as its template made it.
class IRecyclable {
public:
    virtual ~IRecyclable() = default;
    virtual void OnRecycled() = 0;
};

}  // namespace gy
