/*
 * Builds interface objects from code in two steps: MakeCanvas, Place and Fill create an object
 * with a rectangle, then Panel, Circle and Label add a graphic to a rectangle that already exists.
 * PillButton chains these steps into a whole button. The returned pointers let the caller adjust
 * the result further.
 */
#include "content/UiKit.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace gy::ui_kit {

Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
    auto* canvas = GameObject::CreateWith<RectTransform>(name)->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

RectTransform* Place(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 offset) {
    auto* rt = static_cast<RectTransform*>(&GameObject::CreateWith<RectTransform>(name, parent)->transform());
    // With both anchors on one point the size delta is the size itself, and the centred pivot
    // makes the offset lead to the rectangle's middle.
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(offset);
    return rt;
}

RectTransform* Fill(const std::string& name, Transform* parent) {
    auto* rt = static_cast<RectTransform*>(&GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rt->Stretch();
    return rt;
}

Image* Panel(RectTransform* at, Color color, float cornerRadius) {
    auto* image = at->gameObject().AddComponent<Image>();
    image->color = color;
    // A radius of zero or less leaves the image in its default shape.
    if (cornerRadius > 0.0f) {
        image->shape = Image::Shape::RoundedRectangle;
        image->cornerRadius = cornerRadius;
    }
    return image;
}

Image* Circle(RectTransform* at, Color color) {
    auto* image = at->gameObject().AddComponent<Image>();
    image->shape = Image::Shape::Circle;
    image->color = color;
    return image;
}

Text* Label(RectTransform* at, const std::string& text, float fontSize, Color color, bool bold) {
    auto* label = at->gameObject().AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->bestFit = true;
    label->raycastTarget = false;
    return label;
}

Text* PillLabel(RectTransform* pill, const std::string& text, float fontSize, Color color) {
    RectTransform* at = Fill("Label", pill);
    // Narrows the stretched label by half the pill's height: a pill 120 high takes 60 off the
    // width. The pill therefore needs its size before this call.
    at->SetSizeDelta({-pill->rect().height * 0.5f, 0.0f});
    return Label(at, text, fontSize, color);
}

Button* PillButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 offset,
                   const std::string& label, Color color) {
    RectTransform* rt = Place(name, parent, anchor, size, offset);
    // A radius of half the height rounds the ends fully: 120 high gives a radius of 60, and a 54
    // font below.
    Panel(rt, color, size.y * 0.5f);
    auto* button = rt->gameObject().AddComponent<Button>();
    PillLabel(rt, label, size.y * 0.45f);
    return button;
}

}  // namespace gy::ui_kit
