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
    void BeginStep() {
        found_.clear();
        kept_.clear();
    }
    void Found(Collider& a, Collider& b);
    // Reports again the pairs of the last step for which `unchanged(a, b)` holds: both sides stood still, so
    // nobody searched for them this step.
    template <typename Unchanged>
    void KeepPairs(const Unchanged& unchanged) {
        for (const Pair& pair : touching_) {
            if (unchanged(*pair.a, *pair.b)) kept_.push_back(pair);
        }
    }
    void EndStep();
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
    bool IsTouching(std::uint64_t key) const;
    void Dispatch(const Event& event);
    // The callback on every component of `receiver`'s object, and of its rigid body's object if that differs.
    static void Deliver(Collider& receiver, Collider& other, bool enter);

    // Each step's pairs are the ones its searches found, in any order, and the ones kept, in touching_'s;
    // merged, they become the new touching_.
    std::vector<Pair> touching_;  // sorted by key
    std::vector<Pair> found_;
    std::vector<Pair> kept_;
    std::vector<Pair> merged_;
    std::vector<Event> events_;
    std::vector<Event> ending_;  // EndContactsOf's, kept so that ending contacts allocates nothing
};

}  // namespace gy
