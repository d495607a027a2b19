#pragma once

#include <algorithm>
#include <vector>

#include "frame/IGameEventListener.h"

namespace gy {

// An event asset that scene listeners subscribe to. Raising calls the listeners from the last registered to
// the first, so a listener may unregister itself from inside its response.
template <typename T>
class BaseGameEvent {
public:
    virtual ~BaseGameEvent() = default;

    void Raise(T item) {
        for (std::size_t i = _eventListeners.size(); i-- > 0;) {
            if (i < _eventListeners.size()) _eventListeners[i]->OnEventRaised(item);
        }
    }
    void RegisterListener(IGameEventListener<T>* listener) {
        if (std::find(_eventListeners.begin(), _eventListeners.end(), listener) == _eventListeners.end()) {
            _eventListeners.push_back(listener);
        }
    }
    void UnregisterListener(IGameEventListener<T>* listener) { std::erase(_eventListeners, listener); }

private:
    std::vector<IGameEventListener<T>*> _eventListeners;
};

}  // namespace gy
