#pragma once

#include "platform/core/Vec3.h"
#include "platform/tween/Tween.h"

namespace gy {

class Graphic;
class MeshRenderer;
class Transform;

// The game's own tweens on top of the tween library.
class TweenExtension {
public:
    // A blend shape's weight from its current value (or `from`) to `target`; the target is the mesh.
    static Tween DOBlendShapeWeight(MeshRenderer& mesh, int index, float target, float duration);
    static Tween DOBlendShapeWeight(MeshRenderer& mesh, int index, float from, float target, float duration);
    // Only the alpha of a UI graphic's colour; the target is the graphic.
    static Tween DOAlpha(Graphic& graphic, float alpha, float duration);

    // Moves whose duration is the distance from where the transform is now ÷ speed (units a second).
    static Tween DOMoveBySpeed(Transform& transform, Vec3 target, float speed);
    static Tween DOLocalMoveBySpeed(Transform& transform, Vec3 target, float speed);
    static Tween DOMoveXBySpeed(Transform& transform, float target, float speed);
    static Tween DOMoveYBySpeed(Transform& transform, float target, float speed);
    static Tween DOMoveZBySpeed(Transform& transform, float target, float speed);
    static Tween DOLocalMoveXBySpeed(Transform& transform, float target, float speed);
    static Tween DOLocalMoveYBySpeed(Transform& transform, float target, float speed);
    static Tween DOLocalMoveZBySpeed(Transform& transform, float target, float speed);
};

}  // namespace gy
