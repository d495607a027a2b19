#pragma once

#include <functional>
#include <vector>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenDriver.h"
#include "platform/tween/TweenRecord.h"

namespace gy {

class TweenSystem;

// The timeline of a sequence: nested tweens and callbacks placed at times. Drawing the sequence at a time
// seeks every nested tween to its own local time and fires the callbacks that time passed.
class SequenceDriver final : public TweenDriver {
public:
    // The record of the sequence this timeline belongs to (and is owned by), and the system that keeps it;
    // callbacks that kill it stop the timeline.
    void SetOwner(const TweenRecord& owner, TweenSystem& system) {
        owner_ = &owner;
        system_ = &system;
    }
    // Places a tween at `time`; returns the sequence's new length.
    float Insert(float time, Tween tween, TweenRecord& record, float span);
    float InsertCallback(float time, std::function<void()> callback);
    // Empty time at the end.
    float Extend(float seconds) { return length_ += seconds; }
    // Moves everything later by `seconds`.
    float Shift(float seconds);
    float length() const { return length_; }
    // Where the last placed tween starts (Join places the next one there too).
    float lastStart() const { return lastStart_; }

    // Whether its tweens were placed in the order they were made.
    bool placedInCreationOrder() const { return placedInCreationOrder_; }
    // Every placed tween whose record is still live, in the order placed.
    template <typename Visit>
    void ForEachPlaced(const Visit& visit) const {
        for (const PlacedTween& placed : tweens_) {
            if (TweenRecord* record = placed.LiveRecord()) visit(*record);
        }
    }

    void Begin(bool relative) override;
    void Apply(float t, int increments, SeekMode mode) override;

private:
    // Tweens and callbacks are kept apart, each in the order they were placed: drawing walks the tweens and
    // passing time the callbacks, and neither steps over the other's entries.
    struct PlacedTween {
        float time;
        Tween tween;
        TweenRecord* record;  // kept so drawing needs no lookup
        TweenRecord* LiveRecord() const {
            return record->generation == tween.generation() && record->state == TweenRecord::State::Live ? record
                                                                                                       : nullptr;
        }
    };
    struct PlacedCallback {
        float time;
        std::function<void()> callback;
    };
    void FireCallbacks(float from, float to, unsigned serial);
    // Whether a callback ended the sequence or drew it again (then this drawing is stale).
    bool Interrupted(unsigned serial) const;

    const TweenRecord* owner_ = nullptr;
    TweenSystem* system_ = nullptr;  // outlives the timeline, which its records own
    std::vector<PlacedTween> tweens_;
    std::vector<PlacedCallback> callbacks_;
    float length_ = 0.0f;
    float lastStart_ = 0.0f;
    float cursor_ = -1.0f;  // the sequence time last drawn; before the start until it first plays
    bool placedInCreationOrder_ = true;
    unsigned serial_ = 0;
};

}  // namespace gy
