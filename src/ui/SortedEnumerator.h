#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/routine/Routine.h"

namespace gy {

// Routines to play one after another by ascending order. A routine body can run only once, so each entry
// makes its routine when it is played. The map exists only from the first registration on.
class SortedEnumerator {
public:
    using RoutineFactory = std::function<Routine()>;

    // Under the first free order at or above `order`, so equal orders play in registration order.
    void AddListener(RoutineFactory routine, int order);
    std::vector<RoutineFactory> GetInvocationList() const;
    bool IsNull() const { return !routines_.has_value(); }
    void SetNull() { routines_.reset(); }

private:
    std::optional<std::map<int, RoutineFactory>> routines_;
};

}  // namespace gy
