#include "platform/scene/PhaseList.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace gy {

namespace {
constexpr auto kBySequence = [](const auto& entry, std::uint64_t sequence) { return entry.sequence < sequence; };
}

void PhaseList::Add(Component& component, bool resting) {
    const Entry entry{component.sequence_, &component, resting};
    if (walking_) {
        joining_.push_back(entry);
        return;
    }
    entries_.insert(std::lower_bound(entries_.begin(), entries_.end(), entry.sequence, kBySequence), entry);
}

void PhaseList::Remove(Component& component) {
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), component.sequence_, kBySequence);
    if (at != entries_.end() && at->component == &component) {
        if (walking_) {
            at->component = nullptr;
            hasHoles_ = true;
        } else {
            entries_.erase(at);
        }
        return;
    }
    std::erase_if(joining_, [&](const Entry& e) { return e.component == &component; });
}

PhaseList::Entry* PhaseList::Find(const Component& component) {
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), component.sequence_, kBySequence);
    if (at != entries_.end() && at->component == &component) return &*at;
    const auto joining = std::find_if(joining_.begin(), joining_.end(), [&](const Entry& e) { return e.component == &component; });
    return joining != joining_.end() ? &*joining : nullptr;
}

void PhaseList::SetResting(Component& component, bool resting) {
    // In place even during a walk: the walk reads the flag as it comes to the entry.
    if (Entry* entry = Find(component)) entry->resting = resting;
}

void PhaseList::Settle() {
    if (hasHoles_) {
        std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
        hasHoles_ = false;
    }
    for (const Entry& entry : joining_) {
        entries_.insert(std::lower_bound(entries_.begin(), entries_.end(), entry.sequence, kBySequence), entry);
    }
    joining_.clear();
}

}  // namespace gy
