#pragma once

#include <vector>

#include "platform/core/Vec3.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "tutorial/PathPoint.h"

namespace gy {

class Canvas;
class RectTransform;

// A hand on the HUD that shows a gesture: it glides from point to point, tilts where a point asks for a
// press and lifts where one does not, over and over while its object is active. It runs on real time, so
// a paused or slowed game does not stop or speed it, and every pass round the path takes at least a frame.
// The points are UI elements (their anchored positions) or world objects (where they fall on the canvas,
// measured from its centre); a hint needs at least one point.
class PathFtue : public Component {
public:
    static constexpr const char* kTweenId = "FingerMove";
    static constexpr float kPressDuration = 0.4f;
    static constexpr float kLiftDuration = 0.2f;

    std::vector<PathPoint> points;
    RectTransform* handT = nullptr;
    bool isLooped = false;  // glide back from the last point to the first rather than jump
    Canvas* canvas = nullptr;
    float xRotation = 30.0f;
    float yRotation = 0.0f;
    float zRotation = 15.0f;
    Tween movePosTween;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Hand();
    Routine GlideTo(const PathPoint& point);
    Routine Tilt(Vec3 angles, float duration, float wait);
    bool Ready() const { return handT && !points.empty(); }
};

}  // namespace gy
