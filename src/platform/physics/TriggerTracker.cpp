#include "platform/physics/TriggerTracker.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace gy {

namespace {
constexpr auto kByKey = [](const auto& x, const auto& y) { return x.key < y.key; };
// A pair of two triggers is found as (a, b) and as (b, a), maybe by more than one search: the one kept,
// which decides whose callbacks run first, must not depend on the order of the searches.
constexpr auto kByKeyThenA = [](const auto& x, const auto& y) {
    if (x.key != y.key) return x.key < y.key;
    return x.idOfA < y.idOfA;
};
constexpr auto kSameKey = [](const auto& x, const auto& y) { return x.key == y.key; };
}  // namespace

std::uint64_t TriggerTracker::KeyOf(const Collider& a, const Collider& b) {
    auto idA = static_cast<std::uint32_t>(a.GetInstanceID());
    auto idB = static_cast<std::uint32_t>(b.GetInstanceID());
    if (idA > idB) std::swap(idA, idB);
    return (static_cast<std::uint64_t>(idA) << 32) | idB;
}

void TriggerTracker::Found(Collider& a, Collider& b) {
    found_.push_back({KeyOf(a, b), &a, &b, a.GetInstanceID()});
}

bool TriggerTracker::IsTouching(std::uint64_t key) const {
    auto it = std::lower_bound(touching_.begin(), touching_.end(), Pair{key, nullptr, nullptr, 0}, kByKey);
    return it != touching_.end() && it->key == key;
}

void TriggerTracker::SortFound() {
    std::sort(found_.begin(), found_.end(), kByKeyThenA);
    found_.erase(std::unique(found_.begin(), found_.end(), kSameKey), found_.end());
}

void TriggerTracker::DispatchEvents() {
    for (const bool enters : {false, true}) {
        for (const Event& event : events_) {
            if (event.enter == enters) Dispatch(event);
        }
    }
}

void TriggerTracker::Dispatch(const Event& event) {
    // An earlier callback may have destroyed either side, or ended the contact already (with its exit).
    auto live = [&] { return event.a && event.b && (!event.enter || IsTouching(event.key)); };
    if (!live()) return;
    Deliver(*event.a, *event.b, event.enter);
    if (!live()) return;
    Deliver(*event.b, *event.a, event.enter);
}

void TriggerTracker::EndContactsOf(const Collider& collider) {
    auto involves = [&](const Pair& p) { return p.a == &collider || p.b == &collider; };
    if (std::none_of(touching_.begin(), touching_.end(), involves)) return;
    // A callback may end the contacts of another collider meanwhile: its events go after these and are
    // gone again before the loop here goes on, so the one buffer serves every depth.
    const std::size_t first = ending_.size();
    for (const Pair& p : touching_) {
        if (involves(p)) ending_.push_back({p.key, p.a, p.b, false});
    }
    const std::size_t last = ending_.size();
    std::erase_if(touching_, involves);
    for (std::size_t i = first; i < last; ++i) {
        const Event event = ending_[i];  // a copy: a nested call may grow the buffer
        Dispatch(event);
    }
    ending_.resize(first);
}

void TriggerTracker::Deliver(Collider& receiver, Collider& other, bool enter) {
    auto tell = [&](GameObject& go) {
        // By index: a callback may add components.
        for (std::size_t i = 0; i < go.components().size(); ++i) {
            Component& c = *go.components()[i];
            if (enter) {
                c.OnTriggerEnter(other);
            } else {
                c.OnTriggerExit(other);
            }
        }
    };
    GameObject& own = receiver.gameObject();
    tell(own);
    Rigidbody* body = receiver.attachedRigidbody();
    if (body && &body->gameObject() != &own) tell(body->gameObject());
}

}  // namespace gy
