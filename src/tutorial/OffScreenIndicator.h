#pragma once

#include <vector>

#include "platform/core/Vec2.h"
#include "platform/scene/Singleton.h"

namespace gy {

class Image;
class RectTransform;
class Target;
class Text;

// Points at every registered target from the edge of the screen: an arrow turned towards a target that is
// off screen (with its distance when the target asks), and a ring round one that is on screen when it asks
// for a box. Lives on a rectangle filling a screen-space canvas. Each target's marks are made the first
// time it registers and kept for its next visit, so following the targets allocates nothing per frame.
class OffScreenIndicator : public Singleton<OffScreenIndicator> {
public:
    // Kept free between an edge arrow and the edge of the screen, as a share of the screen's shorter side.
    float screenMargin = 0.09f;

    void Register(Target& target);
    void Unregister(Target& target);
    // The targets being pointed at now, in the order they were shown.
    const std::vector<Target*>& RegisteredTargets() const { return active_; }

    void Start() override;
    void LateUpdate() override;

private:
    struct Marks {
        Target* target = nullptr;
        RectTransform* root = nullptr;
        RectTransform* arrow = nullptr;
        RectTransform* ring = nullptr;
        Text* distance = nullptr;
        int shownMetres = -1;
    };
    Marks& MarksOf(Target& target);
    void Follow(Marks& marks, Vec2 screenSize, float unitsPerPixel);

    std::vector<Marks> marks_;
    std::vector<Target*> active_;
};

}  // namespace gy
