#include "platform/ui/Joystick.h"

#include <cstring>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace gy {

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
void CentreOn(RectTransform& rt) {
    rt.SetAnchors(kCentre, kCentre);
    rt.SetPivot(kCentre);
}
}  // namespace

RectTransform& Joystick::Area() const { return static_cast<RectTransform&>(transform()); }

void Joystick::Start() {
    // The background is placed by where the finger lands, the handle by the offset from its centre.
    if (background) {
        CentreOn(*background);
        background->gameObject().SetActive(false);
    }
    if (handle) CentreOn(*handle);
}

Vec2 Joystick::KeyboardDirection() {
    const auto axis = [](Key plusA, Key plusB, Key minusA, Key minusB) {
        return (Input::GetKey(plusA) || Input::GetKey(plusB) ? 1.0f : 0.0f) -
               (Input::GetKey(minusA) || Input::GetKey(minusB) ? 1.0f : 0.0f);
    };
    const Vec2 keys{axis(Key::D, Key::Right, Key::A, Key::Left), axis(Key::W, Key::Up, Key::S, Key::Down)};
    return keys.normalized();
}

Vec2 Joystick::Direction() const {
    if (held_) return input_;
    if (!isActiveAndEnabled()) return Vec2::zero();
    const Vec2 keys = KeyboardDirection();
    // Only asked while keys are down, so an idle frame pays for no raycast.
    return keys == Vec2::zero() || IsCovered() ? Vec2::zero() : keys;
}

Vec2 Joystick::Middle() const {
    // The area's corners follow from its rectangle and its world matrix alone: while no layout mark and no
    // move of it or above it came since, the middle is the one worked out last.
    const RectTransform& area = Area();
    const MiddleStamps stamps{area.poseStamp(), RectTransform::layoutMarks()};
    if (stamps != middleAt_) {
        // A screen-space canvas's world space is screen pixels.
        Vec3 corners[4];
        area.GetWorldCorners(corners);
        const Vec3 middle = (corners[0] + corners[2]) * 0.5f;
        middle_ = {middle.x, middle.y};
        middleAt_ = stamps;
    }
    return middle_;
}

bool Joystick::IsCovered() const {
    UISystem* ui = Engine::Current().FindSystem<UISystem>();
    if (!ui) return false;
    const GameObject* top = ui->Raycast(Middle());
    for (const Transform* t = top ? &top->transform() : nullptr; t; t = t->parent()) {
        if (t == &transform()) return false;
    }
    return top != nullptr;
}

void Joystick::Update() {
    // A panel opened under a holding finger (a station's pop-up) must not be driven through.
    if (held_ && IsCovered()) Release();
}

void Joystick::OnPointerDown(const PointerEventData& data) {
    if (held_) return;  // one finger steers at a time
    const Canvas* canvas = GetComponentInParent<Canvas>();
    Vec2 local;
    if (!canvas || !canvas->ScreenPointToLocal(Area(), data.position, local)) return;
    held_ = true;
    pointerId_ = data.pointerId;
    input_ = Vec2::zero();
    if (background) {
        background->SetAnchoredPosition(local - Area().rect().center());
        background->gameObject().SetActive(true);
    }
    if (handle) handle->SetAnchoredPosition(Vec2::zero());
}

void Joystick::OnDrag(const PointerEventData& data) {
    if (held_ && data.pointerId == pointerId_) Follow(data.position);
}

void Joystick::Follow(Vec2 screenPoint) {
    const Canvas* canvas = Canvas::Nearest(transform());
    if (!background || !canvas) return;
    // The background moves only as a finger lands, so the inverse of its matrix into clip space is made
    // again only when that matrix changed; the point then lands where ScreenPointToLocal puts it. On a
    // screen-space canvas that matrix follows from the screen and the background's pose alone, so while
    // neither changed it is not even made again.
    const BackgroundStamps stamps{canvas->effectiveRenderMode() == Canvas::RenderMode::ScreenSpace,
                                  Screen::width(), Screen::height(), background->poseStamp()};
    if (!hasClipToBackground_ || !stamps.screenSpace || stamps != backgroundAt_) {
        const Mat4 backgroundToClip = canvas->LocalToClip(*background);
        if (!hasClipToBackground_ || std::memcmp(&backgroundToClip, &backgroundToClip_, sizeof(Mat4)) != 0) {
            backgroundToClip_ = backgroundToClip;
            clipToBackground_ = backgroundToClip.Inverse();
            hasClipToBackground_ = true;
        }
        backgroundAt_ = stamps;
    }
    Vec3 nearPoint, farPoint;
    Canvas::ScreenLineThrough(clipToBackground_, screenPoint, nearPoint, farPoint);
    Vec2 local;
    if (!Canvas::LineToPlane(nearPoint, farPoint, local)) return;
    const float radius = background->rect().width * 0.5f * handleRange;
    if (radius <= 0.0f) return;
    const Vec2 offset = Vec2::ClampMagnitude(local - background->rect().center(), radius);
    input_ = offset / radius;
    if (input_.magnitude() < deadZone) input_ = Vec2::zero();
    if (handle) handle->SetAnchoredPosition(offset);
}

void Joystick::OnPointerUp(const PointerEventData& data) {
    if (data.pointerId == PointerEventData::kSynthetic || data.pointerId == pointerId_) Release();
}

void Joystick::Release() {
    held_ = false;
    input_ = Vec2::zero();
    if (handle) handle->SetAnchoredPosition(Vec2::zero());
    if (background) background->gameObject().SetActive(false);
}

}  // namespace gy
