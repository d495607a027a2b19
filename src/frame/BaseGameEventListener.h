#pragma once

#include "frame/BaseGameEvent.h"
#include "frame/IGameEventListener.h"
#include "platform/scene/Component.h"

namespace gy {

// Connects an event asset to a response set up by the scene: registered while enabled, it passes each raised
// item on to the response. E is the event asset type, UER the response type (a Signal of T).
template <typename T, typename E, typename UER>
class BaseGameEventListener : public Component, public IGameEventListener<T> {
public:
    E* GameEvent() const { return gameEvent; }
    void SetGameEvent(E* value) { gameEvent = value; }
    UER& OnEngineEventResponse() { return engineEventResponse; }

    void OnEnable() override {
        if (gameEvent) gameEvent->RegisterListener(this);
    }
    void OnDisable() override {
        if (gameEvent) gameEvent->UnregisterListener(this);
    }
    void OnEventRaised(T item) override {
        if (engineEventResponse.HasSubscribers()) engineEventResponse.Raise(item);
    }

    E* gameEvent = nullptr;
    UER engineEventResponse;
};

}  // namespace gy
