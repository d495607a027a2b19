#pragma once

#include <cstdint>
#include <vector>

namespace gy {

class Component;

// The components that run one per-frame hook, oldest first. Changes made while the list is being walked
// take effect as they must for the walk to stay sound: one that leaves is skipped from that moment (it never
// runs again, even later in the same walk), one that joins waits for the next walk.
class PhaseList {
public:
    void Add(Component& component);
    void Remove(Component& component);

    template <typename Call>
    void Run(Call&& call) {
        walking_ = true;
        // Index loop over a size taken up front: joiners wait in joining_, leavers leave a hole.
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Component* c = entries_[i].component) call(*c);
        }
        walking_ = false;
        Settle();
    }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t sequence;
        Component* component;
    };
    // Closes the holes and takes in the joiners, after a walk.
    void Settle();

    std::vector<Entry> entries_;
    std::vector<Entry> joining_;
    bool walking_ = false;
    bool hasHoles_ = false;
};

}  // namespace gy
