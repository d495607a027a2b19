/*
 * Makes a world-space canvas lying just above the floor, with an outline ring, a radial fill, and
 * images and captions added on request. Build has to come first, because AddImage and AddLabel
 * hang their pieces under its canvas and AddLabel also reads the canvas's scale and height. None
 * of the graphics is a raycast target.
 */
#include "content/FloorPadBuilder.h"

#include <algorithm>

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
constexpr float kPlateHeight = 1.6f;  // of the font size
constexpr float kPlateGap = 0.2f;     // of the font size, between the pad's ring and its label
constexpr Color kPlateColor = Color::Hex(0x1F2433, 0.88f);

RectTransform& PadRect(const std::string& name, Transform* parent, Vec2 at, Vec2 size) {
    // The cast holds because CreateWith gives the object a RectTransform as its transform.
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
    // At 0.8 of the pad the circle stays inside the ring: on a pad of 380 it is 304 across, 38
    // units in from each side.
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

// The font size is divided by the canvas's world scale at the time of the call, so that scale must
// not be 0, and rescaling a parent afterwards resizes the letters too.
void FloorPad::AddLabel(const std::string& text, Edge edge) const {
    // Pads are built at different scales; the letters come out the same size in the world.
    const float fontSize = kLabelWorldHeight / canvas->lossyScale().x;
    // The width stays 0 until the text exists and can be measured.
    const Vec2 plateSize{0.0f, fontSize * kPlateHeight};
    RectTransform& plate = PadRect("Label", canvas, {}, plateSize);
    Image* back = plate.gameObject().AddComponent<Image>();
    back->shape = Image::Shape::RoundedRectangle;
    back->cornerRadius = plateSize.y * 0.3f;
    back->color = kPlateColor;
    back->raycastTarget = false;

    RectTransform& textRect = PadRect("Text", &plate, {}, {});
    // Stretched over the plate, so the text area follows when the plate gets its final width
    // below.
    textRect.Stretch();
    auto* label = textRect.gameObject().AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = true;
    label->raycastTarget = false;

    // Half a font size per character is the least width, in case the measured one comes out
    // smaller: "SELL CARS" has 9 characters, so at least 4.5 font sizes, and the plate adds one
    // more as padding.
    const float width = std::max(label->preferredWidth(), fontSize * static_cast<float>(text.size()) * 0.5f);
    plate.SetSizeDelta({width + fontSize, plateSize.y});
    // Distance from the pad's centre to the plate's centre: with a pad 380 high and font size f it
    // is 190 + 0.2f + 0.8f = 190 + f.
    const float offset = canvas->sizeDelta().y * 0.5f + fontSize * kPlateGap + plateSize.y * 0.5f;
    plate.SetAnchoredPosition({0.0f, edge == Edge::Near ? -offset : offset});
}

}  // namespace gy
