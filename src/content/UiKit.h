#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace gy {

class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
class Transform;

// The few building blocks every screen of the game is made of, with the house look: rounded panels,
// strong colours, big bold DejaVu labels. Sizes are in the canvas's 1125 × 2436 reference units.
namespace ui_kit {

inline constexpr Color kInk = Color::Hex(0x1F2433);
inline constexpr Color kPanel = Color::Hex(0xFFFFFF);
inline constexpr Color kAccent = Color::Hex(0xFF8A3D);
inline constexpr Color kGood = Color::Hex(0x3CC46E);
inline constexpr Color kBad = Color::Hex(0xE5484D);
inline constexpr Color kGold = Color::Hex(0xFFC83D);
inline constexpr Color kMuted = Color::Hex(0x9AA3B5);
inline constexpr Color kDim = Color::Hex(0x0B0E16, 0.65f);

// A screen-space canvas covering the screen.
Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0);
// A rectangle pinned at `anchor` (a point of the parent, 0 … 1), `size` big, `offset` from it.
RectTransform* Place(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 offset = {});
// A rectangle filling its parent.
RectTransform* Fill(const std::string& name, Transform* parent);
Image* Panel(RectTransform* at, Color color, float cornerRadius = 0.0f);
Image* Circle(RectTransform* at, Color color);
// A label filling `at`; decoration only, it lets touches through.
Text* Label(RectTransform* at, const std::string& text, float fontSize, Color color = Color::white(), bool bold = true);
// A label on a pill-shaped `pill`, clear of its rounded ends, where large text would run off it.
Text* PillLabel(RectTransform* pill, const std::string& text, float fontSize, Color color = Color::white());
// A rounded button with a centred label.
Button* PillButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 offset,
                   const std::string& label, Color color);

}  // namespace ui_kit
}  // namespace gy
