/*
 * Lets an object receive raised events that carry a T.
 */
#pragma once

namespace gy {

template <typename T>
class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventRaised(T item) = 0;
};

}  // namespace gy
