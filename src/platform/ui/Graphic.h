#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace gy {

class Canvas;
class RectTransform;
class UiMeshBuilder;

// Something a canvas draws: an Image or a Text. Its object must have a RectTransform.
class Graphic : public Component {
public:
    Color color = Color::white();
    // Whether pointers can hit it; a graphic that is only decoration lets them through.
    bool raycastTarget = true;
    // A second colour multiplier owned by whoever reacts to input (a Button's pressed and disabled looks),
    // so that the graphic's own colour stays free for game code and tweens.
    Color tint = Color::white();

    ~Graphic() override;
    RectTransform& rectTransform() const;
    // The nearest canvas at or above this graphic.
    Canvas* canvas() const;
    void OnAttached() override;

    // Appends its geometry in its own local space; the builder knows colour, mask and scale.
    virtual void Populate(UiMeshBuilder& out) = 0;
};

}  // namespace gy
