#pragma once

#include <cstdint>
#include <vector>

namespace gy {

class Component;

// The components that run one per-frame hook, oldest first. Changes made while the list is being walked
// take effect as they must for the walk to stay sound: one that leaves is skipped from that moment (it never
// runs again, even later in the same walk), one that joins waits for the next walk.
// A resting component keeps its place in the order but is set aside, so the walk never touches it; woken,
// it runs from its place on, in the walk under way too if its turn has not yet come.
class PhaseList {
public:
    void Add(Component& component, bool resting = false);
    void Remove(Component& component);
    void SetResting(Component& component, bool resting);

    template <typename Call>
    void Run(Call&& call) {
        walking_ = true;
        // Index loop over a size taken up front: joiners wait in joining_, leavers leave a hole, and only one
        // woken ahead of the walk lengthens it.
        walkEnd_ = entries_.size();
        for (walkAt_ = 0; walkAt_ < walkEnd_; ++walkAt_) {
            if (Component* component = entries_[walkAt_].component) call(*component);
        }
        walking_ = false;
        Settle();
    }
    // Awake and resting components.
    std::size_t size() const { return entries_.size() + resting_.size(); }

private:
    struct Entry {
        std::uint64_t sequence;
        Component* component;
        bool resting;  // only read in joining_: where it goes once the walk is over
    };
    using Entries = std::vector<Entry>;
    static Entries::iterator Place(Entries& entries, std::uint64_t sequence);
    static Entry* FindIn(Entries& entries, const Component& component);
    static void InsertSorted(Entries& entries, const Entry& entry);
    // Leaves the walk list: a hole while it is walked, so the walk's indices stay put.
    void Drop(Entry& entry);
    // Closes the holes and takes in the joiners, after a walk.
    void Settle();

    Entries entries_;  // awake ones (and holes during a walk), in order
    Entries resting_;  // in order too, never walked
    Entries joining_;
    std::size_t walkAt_ = 0;
    std::size_t walkEnd_ = 0;
    bool walking_ = false;
    bool hasHoles_ = false;
};

}  // namespace gy
