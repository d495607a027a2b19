#include "content/FloorPadBuilder.h"

#include "platform/core/Quat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace gy {

namespace {
constexpr float kAboveFloor = 0.03f;  // clear of the floor's own surface
constexpr float kOutlineThickness = 18.0f;
constexpr float kFillInset = 0.8f;  // of the pad

RectTransform& PadRect(const std::string& name, Transform* parent, Vec2 at, Vec2 size) {
    auto& rect = static_cast<RectTransform&>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}
}  // namespace

FloorPad FloorPad::Build(const std::string& name, Transform& parent, Vec2 size, Color outlineColor) {
    FloorPad pad;
    pad.canvas = &PadRect(name, &parent, {}, size);
    pad.canvas->SetLocalPosition({0.0f, kAboveFloor, 0.0f});
    pad.canvas->SetLocalRotation(Quat::Euler(90.0f, 0.0f, 0.0f));  // lying on the floor, top towards +z
    pad.canvas->SetLocalScale(Vec3::one() * kWorldPerCanvasUnit);
    pad.canvas->gameObject().AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;

    pad.outline = pad.AddImage("Outline", {}, size, outlineColor);
    pad.outline->shape = Image::Shape::Ring;
    pad.outline->ringThickness = kOutlineThickness;
    pad.fill = pad.AddImage("Fill", {}, size * kFillInset, Color(1.0f, 1.0f, 1.0f, 0.55f));
    pad.fill->shape = Image::Shape::Circle;
    pad.fill->fillMethod = Image::FillMethod::Radial360;
    pad.fill->fillAmount = 0.0f;
    return pad;
}

Image* FloorPad::AddImage(const std::string& name, Vec2 at, Vec2 size, Color color) const {
    auto* image = PadRect(name, canvas, at, size).gameObject().AddComponent<Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

void FloorPad::AddLabel(const std::string& text, Vec2 at, float fontSize) const {
    RectTransform& rect = PadRect("Label", canvas, at, {canvas->sizeDelta().x, fontSize * 1.4f});
    auto* label = rect.gameObject().AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = true;
    label->raycastTarget = false;
}

}  // namespace gy
