/*
 * Keeps routine factories in a map sorted by order and hands them out as a copied list.
 */
#include "ui/SortedEnumerator.h"

namespace gy {

// Requests for 5, 5 and 6 land under 5, 6 and 7.
void SortedEnumerator::AddListener(RoutineFactory routine, int order) {
    if (!routines_) routines_.emplace();
    while (routines_->contains(order)) ++order;
    routines_->emplace(order, std::move(routine));
}

std::vector<SortedEnumerator::RoutineFactory> SortedEnumerator::GetInvocationList() const {
    std::vector<RoutineFactory> list;
    if (!routines_) return list;
    for (const auto& [order, routine] : *routines_) list.push_back(routine);
    return list;
}

}  // namespace gy
