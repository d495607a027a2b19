/*
 * Keeps a list of active targets and places UI marks for them once a frame. Registering finds or
 * builds a target's marks and hides them; LateUpdate then projects the target through the main
 * camera and chooses the edge arrow, the ring or nothing. Unregistering hides the marks but keeps
 * them for reuse. Projection works in screen pixels and the marks in canvas units, so positions
 * are converted just before they are set.
 */
#include "tutorial/OffScreenIndicator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "carrying/Player.h"
#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tutorial/Target.h"

namespace gy {

namespace {
constexpr float kArrowSize = 150.0f;  // canvas units
constexpr float kRingSize = 190.0f;
constexpr float kDistanceOffset = 160.0f;

RectTransform* MakeRect(const std::string& name, Transform* parent, Vec2 size) {
    auto* rect = static_cast<RectTransform*>(&GameObject::CreateWith<RectTransform>(name, parent)->transform());
    // Anchored to the parent's corner at (0, 0), so a root's anchored position is simply the
    // screen point in canvas units.
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->SetSizeDelta(size);
    return rect;
}

Image* Shape(RectTransform& rect, Image::Shape shape, Color color) {
    Image* image = rect.gameObject().AddComponent<Image>();
    image->shape = shape;
    image->color = color;
    image->raycastTarget = false;  // it shows the way and never takes a touch
    return image;
}

// A chevron pointing up (+y) on a round base: two bars whose upper ends meet at the tip.
void BuildArrow(RectTransform& arrow, Color color) {
    constexpr float kBarLength = kArrowSize * 0.5f;
    constexpr float kTip = kArrowSize * 0.24f;
    // A bar is 75 long, so reach is about 26.5. The left bar's centre lies at (-26.5, 9.5) and,
    // once turned, its upper end lands at (0, 36), where the right bar's ends too.
    const float reach = kBarLength * 0.5f * std::sqrt(0.5f);  // half a bar, at 45°, along each axis
    arrow.SetPivot({0.5f, 0.5f});
    RectTransform* base = MakeRect("Base", &arrow, {kArrowSize, kArrowSize});
    base->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Shape(*base, Image::Shape::Circle, Color::white().WithAlpha(0.92f));
    for (const float side : {-1.0f, 1.0f}) {
        RectTransform* bar = MakeRect(side < 0 ? "Left" : "Right", &arrow, {kArrowSize * 0.17f, kBarLength});
        bar->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        bar->SetAnchoredPosition({side * reach, kTip - reach});
        bar->SetLocalEulerAngles({0.0f, 0.0f, side * 45.0f});
        Shape(*bar, Image::Shape::RoundedRectangle, color);
    }
}
}  // namespace

void OffScreenIndicator::Start() {
    // Targets woken before the indicator existed register now.
    std::vector<Target*> targets;
    Engine::Current().FindObjectsOfType<Target>(targets);
    for (Target* target : targets) {
        if (target->enabled()) Register(*target);
    }
}

// Colours are read from targetColor only when the marks are built, so a later change does not
// show. The returned reference points into marks_, and adding another target's marks can
// invalidate it.
OffScreenIndicator::Marks& OffScreenIndicator::MarksOf(Target& target) {
    for (Marks& marks : marks_) {
        if (marks.target == &target) return marks;
    }
    Marks marks;
    marks.target = &target;
    marks.root = MakeRect("Indicator " + target.gameObject().name(), &transform(), {kRingSize, kRingSize});
    marks.arrow = MakeRect("Arrow", marks.root, {kArrowSize, kArrowSize});
    marks.arrow->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    BuildArrow(*marks.arrow, target.targetColor);
    marks.ring = MakeRect("Ring", marks.root, {kRingSize, kRingSize});
    marks.ring->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Shape(*marks.ring, Image::Shape::Ring, target.targetColor);
    RectTransform* label = MakeRect("Distance", marks.root, {220.0f, 70.0f});
    label->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    marks.distance = label->gameObject().AddComponent<Text>();
    marks.distance->fontSize = 52.0f;
    marks.distance->bold = true;
    marks.distance->color = Color::white();
    marks.distance->raycastTarget = false;
    marks_.push_back(marks);
    return marks_.back();
}

void OffScreenIndicator::Register(Target& target) {
    // Start may meet targets that have already registered themselves; a second entry would place
    // the same marks twice a frame.
    if (std::find(active_.begin(), active_.end(), &target) != active_.end()) return;
    Marks& marks = MarksOf(target);
    // No distance is negative, so -1 forces the label to be written when it is next shown.
    marks.shownMetres = -1;
    marks.root->gameObject().SetActive(false);  // placed by the next LateUpdate
    target.indicator = marks.root;
    active_.push_back(&target);
}

void OffScreenIndicator::Unregister(Target& target) {
    active_.erase(std::remove(active_.begin(), active_.end(), &target), active_.end());
    for (Marks& marks : marks_) {
        if (marks.target != &target) continue;
        marks.root->gameObject().SetActive(false);
        target.indicator = nullptr;
    }
}

void OffScreenIndicator::LateUpdate() {
    const Canvas* canvas = Canvas::Nearest(transform());
    // Screen pixels per canvas unit: at a scale of 2, a point 980 pixels across lies at 490 units.
    const float scale = canvas ? canvas->rootCanvas().scaleFactor() : 1.0f;
    const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // Only registered targets are looked at: one that went away has unregistered as it was disabled.
    for (Target* target : active_) Follow(MarksOf(*target), screen, scale > 0.0f ? 1.0f / scale : 1.0f);
}

void OffScreenIndicator::Follow(Marks& marks, Vec2 screen, float unitsPerPixel) {
    const Camera* camera = Camera::main();
    if (!camera) {
        marks.root->gameObject().SetActive(false);
        return;
    }
    const Target& target = *marks.target;
    const Vec3 world = target.transform().position();
    Vec3 point = camera->WorldToScreenPoint(world);
    const Vec2 centre = screen * 0.5f;
    const bool inFront = point.z > 0.0f;
    const bool onScreen = inFront && point.x >= 0.0f && point.x <= screen.x && point.y >= 0.0f && point.y <= screen.y;
    Vec2 at{point.x, point.y};
    if (!onScreen) {
        // Behind the camera the projection comes out mirrored through the centre.
        Vec2 direction = inFront ? at - centre : centre - at;
        // A point projected onto the centre gives no direction; the arrow then points straight
        // down instead of sitting in mid-screen.
        if (direction.sqrMagnitude() < 1e-6f) direction = {0.0f, -1.0f};
        const float margin = screenMargin * std::min(screen.x, screen.y);
        // The floor of 1 keeps the half sizes positive when the margin exceeds half the screen; a
        // negative one would put the arrow on the opposite side.
        const float halfWidth = std::max(centre.x - margin, 1.0f);
        const float halfHeight = std::max(centre.y - margin, 1.0f);
        // Stretches or shrinks the direction until it meets the inner rectangle. On a 1080 by 1920
        // screen the margin is 97.2 and the half sizes are 442.8 and 862.8; a target 1000 pixels
        // right of the centre gives 0.4428, so x becomes 982.8. The 1e-6 floors prevent division
        // by zero.
        const float reach = std::min(halfWidth / std::max(std::fabs(direction.x), 1e-6f),
                                     halfHeight / std::max(std::fabs(direction.y), 1e-6f));
        at = centre + direction * reach;
        const float angle = std::atan2(direction.y, direction.x) * Mathf::Rad2Deg;
        // atan2 measures from +x but the chevron points along +y: a target to the right has angle
        // 0 and needs a turn of -90°.
        marks.arrow->SetLocalEulerAngles({0.0f, 0.0f, angle - 90.0f});
    }
    const bool showArrow = !onScreen && target.needArrowIndicator;
    const bool showRing = onScreen && target.needBoxIndicator;
    marks.root->gameObject().SetActive(showArrow || showRing);
    if (!showArrow && !showRing) return;
    marks.root->SetAnchoredPosition(at * unitsPerPixel);
    marks.arrow->gameObject().SetActive(showArrow);
    marks.ring->gameObject().SetActive(showRing);
    const bool showDistance = showArrow && target.needDistanceText;
    marks.distance->gameObject().SetActive(showDistance);
    if (!showDistance) return;
    // The label sits on the side of the arrow towards the middle of the screen.
    const Vec2 inward = (centre - at).normalized();
    marks.distance->rectTransform().SetAnchoredPosition(inward * kDistanceOffset);
    const Player* player = Player::Instance();
    const Vec3 from = player ? player->transform().position() : camera->transform().position();
    // Height is left out, so this is the distance along the ground, rounded to whole metres.
    const int metres = static_cast<int>(std::lround(Vec3::Distance({from.x, 0.0f, from.z}, {world.x, 0.0f, world.z})));
    if (metres != marks.shownMetres) {
        marks.shownMetres = metres;
        marks.distance->text = std::to_string(metres) + "m";
    }
}

}  // namespace gy
