#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace gy {

class BetterButton;
class GameObject;

// A spinner laid over a rewarded-video button: the button stays unusable, its video icon hidden, until
// the ads manager has a video ready (asked every 0.2 s of real time); then the spinner goes away.
class SpinnerBtn : public Component {
public:
    static constexpr float kTurnSeconds = 3.0f;
    static constexpr float kPollSeconds = 0.2f;

    BetterButton* targetBtn = nullptr;
    GameObject* adsIcon = nullptr;

    void OnEnable() override { Begin(); }
    void OnDisable() override { Stop(); }
    void ManualTrigger();

private:
    void Begin();
    void Stop();
    void SetReady(bool ready);
    Routine WaitForVideo();

    Coroutine waiting_;
    Tween spin_;
};

}  // namespace gy
