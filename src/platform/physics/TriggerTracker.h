#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Ref.h"

namespace gy {

class Collider;

// Which trigger pairs touch, and the enter / exit callbacks when that changes. Each step the world
// reports every overlapping pair it finds (duplicates allowed) between BeginStep and EndStep; EndStep
// then tells both sides of each pair that began or ended. A callback may disable or destroy colliders.
class TriggerTracker {
public:
    void BeginStep() { found_.clear(); }
    void Found(Collider& a, Collider& b);
    // The pairs of the last step for which `unchanged(a, b)` holds go on touching: both sides stood still, so
    // nobody searched for them this step. The others touch now if they were found this step.
    template <typename Unchanged>
    void EndStep(const Unchanged& unchanged);
    // Ends every contact of this collider now, with exit callbacks to both sides.
    void EndContactsOf(const Collider& collider);

private:
    struct Pair {
        std::uint64_t key;
        Collider* a;
        Collider* b;
        int idOfA;  // beside the pointer, so ordering the pairs reads no collider
    };
    struct Event {
        std::uint64_t key;
        Ref<Collider> a;
        Ref<Collider> b;
        bool enter;
    };
    static std::uint64_t KeyOf(const Collider& a, const Collider& b);
    // Orders the pairs found, each once.
    void SortFound();
    // Exits first, so a body that leaves one zone for another hears them in that order.
    void DispatchEvents();
    bool IsTouching(std::uint64_t key) const;
    void Dispatch(const Event& event);
    // The callback on every component of `receiver`'s object, and of its rigid body's object if that differs.
    static void Deliver(Collider& receiver, Collider& other, bool enter);

    // Each step's pairs are the ones its searches found, in any order, and the unchanged ones of touching_;
    // merged, they become the new touching_.
    std::vector<Pair> touching_;  // sorted by key
    std::vector<Pair> found_;
    std::vector<Pair> merged_;
    std::vector<Event> events_;
    std::vector<Event> ending_;  // EndContactsOf's, kept so that ending contacts allocates nothing
};

template <typename Unchanged>
void TriggerTracker::EndStep(const Unchanged& unchanged) {
    SortFound();
    // One walk along the pairs touching and the pairs found, both in key order: what only touched ends unless
    // it stood still, what was only found begins, and what is both goes on as found.
    merged_.clear();
    events_.clear();
    auto before = touching_.begin();
    auto now = found_.begin();
    while (before != touching_.end() || now != found_.end()) {
        if (now == found_.end() || (before != touching_.end() && before->key < now->key)) {
            if (unchanged(*before->a, *before->b)) {
                merged_.push_back(*before);
            } else {
                events_.push_back({before->key, before->a, before->b, false});
            }
            ++before;
        } else {
            if (before == touching_.end() || now->key < before->key) {
                events_.push_back({now->key, now->a, now->b, true});
            } else {
                ++before;
            }
            merged_.push_back(*now);
            ++now;
        }
    }
    touching_.swap(merged_);
    DispatchEvents();
}

}  // namespace gy
