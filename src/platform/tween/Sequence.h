#pragma once

#include <functional>

#include "platform/tween/Tween.h"

namespace gy {

class SequenceDriver;

// A tween made of tweens and callbacks on one timeline. It plays as a whole: delays, loops, ease (applied to
// its timeline), time scale and callbacks are its own, and the tweens in it are driven by it alone. Build it
// in the frame it is made; it starts with the next tween update like any tween.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    // After everything already in it.
    Sequence Append(Tween tween) const;
    // At the same time as the last tween placed.
    Sequence Join(Tween tween) const;
    Sequence Insert(float time, Tween tween) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float time, std::function<void()> callback) const;
    Sequence AppendInterval(float seconds) const;
    // Moves everything already in it later by `seconds`.
    Sequence PrependInterval(float seconds) const;

private:
    explicit Sequence(Tween tween) : Tween(tween) {}
    SequenceDriver* Driver() const;
    Sequence Place(float time, Tween tween) const;
    void Resize(float length) const;
};

}  // namespace gy
