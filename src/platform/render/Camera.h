#pragma once

#include <cstdint>

#include "platform/core/Color.h"
#include "platform/core/Mat4.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/render/Ray.h"
#include "platform/scene/Component.h"

namespace gy {

class RenderTexture;

// A perspective camera looking along its transform's forward (+Z), with Y up. It covers the whole Screen.
// Conversions use pixels with the origin at the bottom-left and y up; viewport coordinates run 0 … 1 the same
// way; the z of a screen or viewport point is the distance in front of the camera, in world units.
// None of this needs a window, so headless game code can convert too.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor = Color::Hex(0x7FB8E0);
    bool isMain = false;  // tagged as the main camera
    // Draws into this texture instead of the screen (never the main camera then), cleared to
    // backgroundColor with its alpha. It covers the texture, and its aspect is the texture's.
    RenderTexture* targetTexture = nullptr;
    // The layers it draws, one bit each. A layer that an enabled texture camera draws is left to that
    // camera alone, so a preview set up somewhere in the world never shows in the screen's view.
    std::uint32_t cullingMask = kEveryLayer;
    static constexpr std::uint32_t kEveryLayer = 0xFFFFFFFFu;

    // The first enabled screen camera tagged main, else the first enabled screen camera; nullptr when there
    // is none.
    static Camera* main();

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    Mat4 projectionMatrix() const;
    Mat4 worldToCameraMatrix() const;
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // The ray from the near plane through a pixel (z of the point is ignored).
    Ray ScreenPointToRay(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const { return ScreenPointToRay(Vec3(screen.x, screen.y, 0.0f)); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace gy
