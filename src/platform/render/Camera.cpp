/*
 * Chooses the main camera and converts points between the world, the viewport and screen pixels.
 * Screen conversions go through the viewport ones, and both directions use the same field of view,
 * aspect and scale-free pose, so they undo each other for points in front of the camera. The z
 * value carries view depth throughout, which is what makes the way back possible.
 */
#include "platform/render/Camera.h"

#include <cmath>
#include <vector>

#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/scene/EnabledSet.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace gy {

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    Camera* first = nullptr;
    for (Camera* camera : EnabledSet<Camera>::Of()) {
        if (camera->targetTexture) continue;
        if (camera->isMain) return camera;
        // Remembered as the fallback, while the search goes on for a tagged camera.
        if (!first) first = camera;
    }
    return first;
}

// This set is what main() searches, so a camera is a candidate only between these two calls.
void Camera::OnEnable() { EnabledSet<Camera>::Add(*this); }

void Camera::OnDisable() { EnabledSet<Camera>::Remove(*this); }

// With a target texture, sizes and aspect come from it, so screen points are then pixels of that
// texture.
float Camera::aspect() const { return targetTexture ? targetTexture->aspect() : Screen::aspect(); }
int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

Mat4 Camera::projectionMatrix() const {
    return Mat4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The camera's pose without its scale: a scaled camera object must not squash the view.
    return Mat4::TRS(t.position(), t.rotation(), Vec3::one()).Inverse();
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    // Divide by the view depth ourselves: the projection's w is that depth, and points behind the camera
    // must keep a negative z rather than flip.
    const float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    // A point level with the camera has no finite projection; a tiny positive depth avoids
    // dividing by zero, while the returned z stays the true one.
    const float depth = std::fabs(view.z) > 1e-6f ? view.z : 1e-6f;
    const float ndcX = view.x / (depth * tanHalf * aspect());
    const float ndcY = view.y / (depth * tanHalf);
    // With a field of view of 90, tanHalf is 1, so a view point (0, 1, 2) has ndcY 0.5 and lands
    // at y = 0.75, z = 2.
    return {ndcX * 0.5f + 0.5f, ndcY * 0.5f + 0.5f, view.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float depth = viewport.z;
    // The steps above reversed: y = 0.75 at depth 2 and 90 degrees gives 0.5 * 2 = 1. At depth 0
    // every point falls on the camera itself.
    const Vec3 view((viewport.x * 2.0f - 1.0f) * depth * tanHalf * aspect(), (viewport.y * 2.0f - 1.0f) * depth * tanHalf,
                    depth);
    const Transform& t = transform();
    return t.position() + t.rotation() * view;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(
        {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z});
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    // A second point of the same pixel, one unit deeper. Off centre the two lie more than one unit
    // apart, hence the normalising.
    const Vec3 through = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1.0f});
    return {origin, (through - origin).normalized()};
}

}  // namespace gy
