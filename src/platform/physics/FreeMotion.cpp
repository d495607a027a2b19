#include "platform/physics/FreeMotion.h"

namespace gy {

void FreeMotion::Step(b2Vec2& position, float& angle, float h) {
    b2Vec2 v = velocity;
    const float w = 0.0f;  // the rotation is fixed, and nothing ever turns a body
    if (dynamic) {
        // A dynamic body without colliders weighs 1, and no gravity, force or damping acts here: v stays as
        // it was but for the sign of a zero, which is kept the world's way too.
        const b2Vec2 none(0.0f, 0.0f);
        v += h * 1.0f * (1.0f * 1.0f * none + none);
        v *= 1.0f / (1.0f + h * 0.0f);
    }
    const b2Vec2 translation = h * v;
    if (b2Dot(translation, translation) > b2_maxTranslationSquared) {
        v *= b2_maxTranslation / translation.Length();
    }
    position += h * v;
    angle += h * w;
    velocity = v;

    if (b2Dot(v, v) > b2_linearSleepTolerance * b2_linearSleepTolerance) {
        sleepTime = 0.0f;
    } else {
        sleepTime += h;
    }
    if (sleepTime >= b2_timeToSleep) {
        awake = false;
        sleepTime = 0.0f;
        velocity.SetZero();
    }
}

}  // namespace gy
