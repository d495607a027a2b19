#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace gy {

using SignalConnection = std::uint64_t;

// A multicast callback. Subscribers may add or remove themselves (or others) while it is being raised:
// removed ones are not called again in that raise, added ones first run on the next raise.
template <typename... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    SignalConnection Add(Callback callback) {
        SignalConnection id = ++lastId_;
        // While raising, the slots must stay where they are: the running callback lives in one of them.
        (raising_ > 0 ? joining_ : slots_).push_back({id, std::move(callback)});
        return id;
    }
    SignalConnection operator+=(Callback callback) { return Add(std::move(callback)); }
    // Room for this many subscribers, made now rather than when they subscribe in the middle of play.
    void Reserve(std::size_t subscribers) { slots_.reserve(subscribers); }

    void Remove(SignalConnection id) {
        for (Slot& slot : slots_) {
            if (slot.id == id) slot.id = 0;
        }
        for (Slot& slot : joining_) {
            if (slot.id == id) slot.id = 0;
        }
        if (raising_ == 0) Compact();
    }
    void operator-=(SignalConnection id) { Remove(id); }

    void Clear() {
        for (Slot& slot : slots_) slot.id = 0;
        for (Slot& slot : joining_) slot.id = 0;
        if (raising_ == 0) Compact();
    }

    bool HasSubscribers() const { return SubscriberCount() > 0; }
    int SubscriberCount() const {
        auto live = [](const Slot& s) { return s.id != 0; };
        return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), live) +
                                std::count_if(joining_.begin(), joining_.end(), live));
    }

    void Raise(Args... args) {
        ++raising_;
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Called in place, not copied, so a raise allocates nothing whatever the callback captures.
            if (slots_[i].id != 0) slots_[i].callback(args...);
        }
        if (--raising_ == 0) Compact();
    }
    void operator()(Args... args) { Raise(args...); }

private:
    struct Slot {
        SignalConnection id;
        Callback callback;
    };
    void Compact() {
        slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.id == 0; }),
                     slots_.end());
        for (Slot& slot : joining_) {
            if (slot.id != 0) slots_.push_back(std::move(slot));
        }
        joining_.clear();
    }

    std::vector<Slot> slots_;
    std::vector<Slot> joining_;  // subscribed during a raise; they join when it ends
    SignalConnection lastId_ = 0;
    int raising_ = 0;
};

// Ends its subscription when it goes away, so a subscriber can never be called after its death.
template <typename... Args>
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Signal<Args...>& signal, typename Signal<Args...>::Callback callback)
        : signal_(&signal), id_(signal.Add(std::move(callback))) {}
    ~ScopedConnection() { Reset(); }
    ScopedConnection(ScopedConnection&& o) noexcept : signal_(std::exchange(o.signal_, nullptr)), id_(o.id_) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            Reset();
            signal_ = std::exchange(o.signal_, nullptr);
            id_ = o.id_;
        }
        return *this;
    }
    void Reset() {
        if (signal_) signal_->Remove(id_);
        signal_ = nullptr;
    }

private:
    Signal<Args...>* signal_ = nullptr;
    SignalConnection id_ = 0;
};

}  // namespace gy
