#pragma once

#include <cstdint>
#include <vector>

namespace gy {

class Component;

// The components that run one per-frame hook, oldest first. Changes made while the list is being walked
// take effect as they must for the walk to stay sound: one that leaves is skipped from that moment (it never
// runs again, even later in the same walk), one that joins waits for the next walk.
// A resting component keeps its place but is passed over without being called, so the walk never touches
// it; woken, it runs from its place on, in the walk under way too if its turn has not yet come.
class PhaseList {
public:
    void Add(Component& component, bool resting = false);
    void Remove(Component& component);
    void SetResting(Component& component, bool resting);

    template <typename Call>
    void Run(Call&& call) {
        walking_ = true;
        // Index loop over a size taken up front: joiners wait in joining_, leavers leave a hole.
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& entry = entries_[i];
            if (entry.component && !entry.resting) call(*entry.component);
        }
        walking_ = false;
        Settle();
    }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t sequence;
        Component* component;
        bool resting;
    };
    Entry* Find(const Component& component);
    // Closes the holes and takes in the joiners, after a walk.
    void Settle();

    std::vector<Entry> entries_;
    std::vector<Entry> joining_;
    bool walking_ = false;
    bool hasHoles_ = false;
};

}  // namespace gy
