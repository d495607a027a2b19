/*
 * Builds a timeline tween by editing the SequenceDriver that its record owns. Appending, joining
 * and inserting all come down to placing an entry at an absolute time, after which the record's
 * duration is set to the driver's new length, so the two stay equal. When no sequence is found
 * behind the handle, these calls change nothing and return the handle as it is.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <memory>

#include "platform/tween/SequenceDriver.h"
#include "platform/tween/TweenSystem.h"

namespace gy {

namespace {

// How long a tween occupies its sequence: its delay and every loop (an endless one counts once).
float SpanOf(const TweenRecord& record) {
    // A delay of 0.5, a duration of 2 and 3 loops span 6.5 seconds.
    return record.delay + record.duration * static_cast<float>(std::max(record.loops, 1));
}

}  // namespace

Sequence Sequence::Create() {
    TweenSystem& system = TweenSystem::Get();
    auto driver = std::make_unique<SequenceDriver>();
    // Taken before the move, because the record that SetOwner needs exists only once Create has
    // run.
    SequenceDriver* timeline = driver.get();
    Tween tween = system.Create(std::move(driver), 0.0f);
    TweenRecord* record = system.Find(tween);
    timeline->SetOwner(*record, system);
    record->isSequence = true;
    record->ease = Ease::Linear;  // the nested tweens carry their own eases
    return Sequence(tween);
}

SequenceDriver* Sequence::Driver() const {
    TweenRecord* record = TweenSystem::Get().Find(*this);
    return record && record->isSequence ? static_cast<SequenceDriver*>(record->driver.get()) : nullptr;
}

void Sequence::Resize(float length) const {
    if (TweenRecord* record = TweenSystem::Get().Find(*this)) record->duration = length;
}

Sequence Sequence::Place(float time, Tween tween) const {
    SequenceDriver* driver = Driver();
    TweenSystem& system = TweenSystem::Get();
    TweenRecord* child = system.Find(tween);
    if (!driver || !child || tween == *this) return *this;
    // The span is read once, here: a delay or loop count set on the tween afterwards does not
    // change the sequence's length.
    Resize(driver->Insert(time, tween, *child, SpanOf(*child)));
    system.Adopt(*this, tween);
    return *this;
}

Sequence Sequence::Append(Tween tween) const {
    const SequenceDriver* driver = Driver();
    return driver ? Place(driver->length(), tween) : *this;
}

// Intervals and callbacks leave lastStart alone, so a tween joined after them still starts with
// the last placed tween.
Sequence Sequence::Join(Tween tween) const {
    const SequenceDriver* driver = Driver();
    return driver ? Place(driver->lastStart(), tween) : *this;
}

Sequence Sequence::Insert(float time, Tween tween) const { return Place(std::max(0.0f, time), tween); }

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    const SequenceDriver* driver = Driver();
    return driver ? InsertCallback(driver->length(), std::move(callback)) : *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    if (SequenceDriver* driver = Driver()) Resize(driver->InsertCallback(std::max(0.0f, time), std::move(callback)));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (SequenceDriver* driver = Driver()) Resize(driver->Extend(std::max(0.0f, seconds)));
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (SequenceDriver* driver = Driver()) Resize(driver->Shift(std::max(0.0f, seconds)));
    return *this;
}

}  // namespace gy

