#include "platform/tween/SequenceDriver.h"

#include <algorithm>

#include "platform/tween/TweenSystem.h"

namespace gy {

float SequenceDriver::Insert(float time, Tween tween, TweenRecord& record, float span) {
    if (!tweens_.empty() && tweens_.back().record->made > record.made) placedInCreationOrder_ = false;
    tweens_.push_back({time, tween, &record});
    lastStart_ = time;
    length_ = std::max(length_, time + span);
    return length_;
}

float SequenceDriver::InsertCallback(float time, std::function<void()> callback) {
    callbacks_.push_back({time, std::move(callback)});
    length_ = std::max(length_, time);
    return length_;
}

float SequenceDriver::Shift(float seconds) {
    for (PlacedTween& placed : tweens_) placed.time += seconds;
    for (PlacedCallback& placed : callbacks_) placed.time += seconds;
    lastStart_ += seconds;
    length_ += seconds;
    return length_;
}

void SequenceDriver::Begin(bool /*relative*/) {}

void SequenceDriver::Apply(float t, int /*increments*/, SeekMode mode) {
    const unsigned serial = ++serial_;
    const float time = t * length_;
    const float previous = cursor_;
    // A new loop, or a jump back to the very start, has passed nothing yet: callbacks at 0 fire again.
    const bool fromStart = mode == SeekMode::Wrap || (mode == SeekMode::Jump && time <= 0.0f);
    cursor_ = fromStart ? -1.0f : time;
    if (mode != SeekMode::Jump) {
        FireCallbacks(mode == SeekMode::Wrap ? -1.0f : previous, time, serial);
        if (Interrupted(serial)) return;
    }
    // Going back, the earliest tween of a property must be drawn last so its start value wins.
    const bool backwards = time < previous;
    const SeekMode childMode = mode == SeekMode::Play ? SeekMode::Play : SeekMode::Jump;
    const std::size_t count = tweens_.size();
    for (std::size_t k = 0; k < count && !Interrupted(serial); ++k) {
        const PlacedTween& placed = tweens_[backwards ? count - 1 - k : k];
        if (TweenRecord* child = placed.LiveRecord()) system_->Seek(*child, time - placed.time, childMode);
    }
}

// The owner's record outlives this driver, and stays Live exactly as long as the sequence is active.
bool SequenceDriver::Interrupted(unsigned serial) const {
    return serial != serial_ || owner_ == nullptr || owner_->state != TweenRecord::State::Live;
}

void SequenceDriver::FireCallbacks(float from, float to, unsigned serial) {
    // A callback fires when the time passes it in either direction; one at the very start fires on arrival.
    for (std::size_t i = 0; i < callbacks_.size() && !Interrupted(serial); ++i) {
        if (!callbacks_[i].callback) continue;
        const float at = callbacks_[i].time;
        const bool passed = from < to ? (from < at && at <= to) : (to <= at && at < from);
        if (passed) {
            std::function<void()> callback = callbacks_[i].callback;  // it may append to this sequence
            callback();
        }
    }
}

}  // namespace gy
