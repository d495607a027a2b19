#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/tween/EaseCurve.h"

namespace gy {

class TapFeedback;

// A ring where the screen is touched while no level is being played. Ten rings take turns, so ten quick
// taps use them all before the first is played again.
class TapFeedbackController : public Component {
public:
    static constexpr int kRingCount = 10;

    void Awake() override;
    void Update() override;
    void PlayParticle(Vec3 position);
    // Gives every ring the controller's settings again.
    void UpdateParticles();

    float animationTime = 1.0f;
    float size = 300.0f;
    EaseCurve timeCurve = EaseCurve::Linear({{0.0f, 0.0f}, {1.0f, 1.0f}});
    std::string ringTemplate = "TapRing";
    Color particleColor{0.94f, 0.58f, 0.34f, 1.0f};
    // The queue of rings is a ring over the list: the head is the next to play, and after playing it
    // becomes the tail.
    std::vector<TapFeedback*> particleList;
    std::size_t particleQueue = 0;
};

}  // namespace gy
