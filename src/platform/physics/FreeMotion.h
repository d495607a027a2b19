#pragma once

#include <box2d/box2d.h>

namespace gy {

// How the stepped world moves a body that carries no solid collider. Alone in its island with nothing to
// solve, such a body only follows its velocity, and falls asleep once it has lain still for a while. This is
// the world's island solver for that case, copied operation for operation, so that such bodies can stay out
// of the stepped world, and out of what its step costs for every body in it, without moving differently by
// a single bit. Private to the physics folder.
struct FreeMotion {
    b2Vec2 velocity{0.0f, 0.0f};
    bool dynamic = false;
    bool awake = true;
    float sleepTime = 0.0f;

    void Wake() {
        awake = true;
        sleepTime = 0.0f;
    }
    void SetVelocity(b2Vec2 v) {
        if (b2Dot(v, v) > 0.0f) Wake();
        velocity = v;
    }
    // Advances an awake body's pose by one step of h seconds.
    void Step(b2Vec2& position, float& angle, float h);
};

}  // namespace gy
