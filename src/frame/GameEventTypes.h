/*
 * Gives the event templates concrete types for six payloads. For each payload there is a Signal as
 * the response, an event that keeps the listeners, and a listener component that joins the two.
 */
#pragma once

#include <string>

#include "frame/BaseGameEvent.h"
#include "frame/BaseGameEventListener.h"
#include "platform/core/Signal.h"
#include "platform/core/Vec3.h"

namespace gy {

// A declaration is enough, as only pointers to it travel through the events.
class Transform;

// The payload of events that carry nothing.
struct Void {};

using VoidResponse = Signal<Void>;
using IntResponse = Signal<int>;
using FloatResponse = Signal<float>;
using StringResponse = Signal<std::string>;
using TransformResponse = Signal<Transform*>;
using Vector3Response = Signal<Vec3>;

// The using line is needed because declaring Raise() here would otherwise hide the inherited
// Raise(Void), which the new overload calls.
class VoidEvent : public BaseGameEvent<Void> {
public:
    using BaseGameEvent<Void>::Raise;
    void Raise() { Raise(Void{}); }
};
class IntEvent : public BaseGameEvent<int> {};
class FloatEvent : public BaseGameEvent<float> {};
class StringEvent : public BaseGameEvent<std::string> {};
class TransformEvent : public BaseGameEvent<Transform*> {};
class Vector3Event : public BaseGameEvent<Vec3> {};

// Listeners register in OnEnable, and only if their event is already set; one assigned later takes
// effect at the next enable.
class VoidListener : public BaseGameEventListener<Void, VoidEvent, VoidResponse> {};
class IntListener : public BaseGameEventListener<int, IntEvent, IntResponse> {};
class FloatListener : public BaseGameEventListener<float, FloatEvent, FloatResponse> {};
class StringListener : public BaseGameEventListener<std::string, StringEvent, StringResponse> {};
class TransformListener : public BaseGameEventListener<Transform*, TransformEvent, TransformResponse> {};
class Vector3Listener : public BaseGameEventListener<Vec3, Vector3Event, Vector3Response> {};

}  // namespace gy
