/*
 * Keeps components sorted by sequence number in three lists: entries_ is what Run walks, resting_
 * is set aside, and joining_ collects arrivals during a walk. Outside a walk the lists are edited
 * in place. During one, entries_ never shrinks and grows only past the walk's position, so the
 * index Run holds keeps pointing at the same entry. Settle then closes the holes and merges the
 * joiners.
 */
#include "platform/scene/PhaseList.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace gy {

PhaseList::Entries::iterator PhaseList::Place(Entries& entries, std::uint64_t sequence) {
    return std::lower_bound(entries.begin(), entries.end(), sequence,
                            [](const Entry& entry, std::uint64_t s) { return entry.sequence < s; });
}

PhaseList::Entry* PhaseList::FindIn(Entries& entries, const Component& component) {
    // A hole of the same component sits after its live entry, never before, so the first match decides.
    const auto at = Place(entries, component.sequence_);
    // Place compares sequence numbers alone, so the pointer check is what rejects a hole or a
    // neighbouring entry.
    return at != entries.end() && at->component == &component ? &*at : nullptr;
}

void PhaseList::InsertSorted(Entries& entries, const Entry& entry) {
    entries.insert(Place(entries, entry.sequence), entry);
}

void PhaseList::Add(Component& component, bool resting) {
    const Entry entry{component.sequence_, &component, resting};
    if (walking_) {
        joining_.push_back(entry);
    } else {
        InsertSorted(resting ? resting_ : entries_, entry);
    }
}

void PhaseList::Drop(Entry& entry) {
    if (walking_) {
        entry.component = nullptr;
        hasHoles_ = true;
    } else {
        // The address difference is the index, so entry must be an element of entries_.
        entries_.erase(entries_.begin() + (&entry - entries_.data()));
    }
}

void PhaseList::Remove(Component& component) {
    if (Entry* awake = FindIn(entries_, component)) {
        Drop(*awake);
    } else if (Entry* resting = FindIn(resting_, component)) {
        resting_.erase(resting_.begin() + (resting - resting_.data()));
    } else {
        std::erase_if(joining_, [&](const Entry& e) { return e.component == &component; });
    }
}

void PhaseList::SetResting(Component& component, bool resting) {
    // A joiner is in neither sorted list yet, so changing its flag is enough.
    const auto joining = std::find_if(joining_.begin(), joining_.end(), [&](const Entry& e) { return e.component == &component; });
    if (joining != joining_.end()) {
        joining->resting = resting;
        return;
    }
    const Entry entry{component.sequence_, &component, false};
    if (resting) {
        Entry* awake = FindIn(entries_, component);
        if (!awake) return;
        Drop(*awake);
        InsertSorted(resting_, entry);
        return;
    }
    Entry* set = FindIn(resting_, component);
    if (!set) return;
    resting_.erase(resting_.begin() + (set - resting_.data()));
    if (!walking_) {
        InsertSorted(entries_, entry);
    } else if (entry.sequence > entries_[walkAt_].sequence) {
        // Its turn is still to come in this walk: placed ahead of the walk, which grows by one.
        InsertSorted(entries_, entry);
        // Walking {2, 5, 9} at 5, waking 7 gives {2, 5, 7, 9}; the end must go from 3 to 4 or 9
        // would miss its turn.
        ++walkEnd_;
    } else {
        // Inserting behind the walk would shift the current entry up one index and run it twice.
        joining_.push_back(entry);
    }
}

void PhaseList::Settle() {
    if (hasHoles_) {
        std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
        hasHoles_ = false;
    }
    for (Entry entry : joining_) {
        const bool resting = entry.resting;
        entry.resting = false;
        InsertSorted(resting ? resting_ : entries_, entry);
    }
    joining_.clear();
}

}  // namespace gy
