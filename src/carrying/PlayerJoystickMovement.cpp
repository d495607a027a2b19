#include "carrying/PlayerJoystickMovement.h"

#include <algorithm>
#include <array>

#include "carrying/WheelRotation.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Joystick.h"

namespace gy {

namespace {
struct WallRay {
    float sideOffset;  // along the vehicle's right
    float length;
};
// Tested in this order; the first hit wins.
constexpr std::array<WallRay, 5> kWallRays{{{0.0f, PlayerJoystickMovement::kCentreRayLength},
                                            {0.5f, PlayerJoystickMovement::kSideRayLength},
                                            {0.25f, PlayerJoystickMovement::kSideRayLength},
                                            {-0.5f, PlayerJoystickMovement::kSideRayLength},
                                            {-0.25f, PlayerJoystickMovement::kSideRayLength}}};

Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

constexpr float kWidestRayOffset = [] {
    float widest = 0.0f;
    for (const WallRay& ray : kWallRays) widest = std::max(widest, ray.sideOffset < 0.0f ? -ray.sideOffset : ray.sideOffset);
    return widest;
}();
constexpr float kLongestRay = [] {
    float longest = 0.0f;
    for (const WallRay& ray : kWallRays) longest = std::max(longest, ray.length);
    return longest;
}();
// Seen from above, every ray lies within kWidestRayOffset of the longest one down the middle; the margin keeps
// a hit at the very edge of that band inside the shape the overlap test uses.
constexpr float kRayBandMargin = 0.05f;

// The mask of the layer the vehicle's own colliders are on; none when no mask can name it.
LayerMask OwnLayer(int layer) { return {LayerMask::All().Contains(layer) ? 1u << static_cast<unsigned>(layer) : 0u}; }
}  // namespace

void PlayerJoystickMovement::Awake() { cam = Camera::main(); }

Rigidbody* PlayerJoystickMovement::Rb() {
    if (!rb) rb = GetComponent<Rigidbody>();
    return rb;
}

bool PlayerJoystickMovement::IsPlayerMove() { return Rb() && Rb()->velocity().magnitude() > kMovingSpeed; }

void PlayerJoystickMovement::Update() {
    movementDir = SlideAlongWalls(JoystickDirection());
    if (movementDir == Vec3::zero()) return;
    transform().SetRotation(
        Quat::Lerp(transform().rotation(), Quat::LookRotation(movementDir), Time::deltaTime() * rotateSmooth));
}

void PlayerJoystickMovement::FixedUpdate() {
    Rigidbody* body = Rb();
    if (!body) return;
    const float dt = Time::deltaTime();
    targetVelocity = movementDir * dt * maxSpeed * 10.0f;
    float t = Mathf::Clamp01(acceleration * dt);
    if (movementDir.magnitude() < kReleasedInput) t = Mathf::Clamp01(acceleration * dt * kBrakeFactor);
    const Vec3 velocity = body->velocity();
    body->SetVelocity(velocity + (targetVelocity - velocity) * t);
    const float speed = body->velocity().magnitude();
    if (wheelRotation) wheelRotation->RotateWheels(*body, speed * 0.8f, speed * 0.5f);
}

void PlayerJoystickMovement::OnDisable() {
    if (variableJoystick) variableJoystick->gameObject().SetActive(false);
}

Vec3 PlayerJoystickMovement::JoystickDirection() const {
    if (!variableJoystick) return Vec3::zero();
    // Without a camera the joystick follows the world's axes.
    const Vec3 right = cam ? cam->transform().right() : Vec3::right();
    const Vec3 forward = cam ? cam->transform().forward() : Vec3::forward();
    return Flat(right * variableJoystick->Horizontal() + forward * variableJoystick->Vertical()).normalized();
}

Vec3 PlayerJoystickMovement::SlideAlongWalls(Vec3 direction) const {
    if (direction == Vec3::zero()) return direction;
    const Vec3 origin = transform().position() + Vec3::up() * kRayHeight;
    const Vec3 right = transform().right();
    // Most of the time nothing but the vehicle itself stands in the band the rays sweep: one overlap test
    // of everything else shows that, and the rays then need to look at the vehicle's own layer alone. Either
    // way each ray meets exactly what it would meet among all layers.
    const LayerMask own = OwnLayer(gameObject().layer());
    const LayerMask others{LayerMask::All().value & ~own.value};
    std::array<Collider*, 1> anyOther{};
    // Rays run their full length along the ground whatever the direction's height, so the band does too.
    const Vec3 alongGround = Flat(direction).normalized() * kLongestRay;
    const bool othersNear = Physics::OverlapCapsule(origin, origin + alongGround,
                                                    kWidestRayOffset + kRayBandMargin, anyOther, others, false) > 0;
    const LayerMask searched = othersNear ? LayerMask::All() : own;
    std::array<Physics::Ray, kWallRays.size()> rays;
    for (std::size_t i = 0; i < kWallRays.size(); ++i)
        rays[i] = {origin + right * kWallRays[i].sideOffset, direction, kWallRays[i].length};
    // Triggers (station zones, parked cars) are not walls, and seeing one first must not hide a wall.
    if (auto hit = Physics::RaycastFirst(rays, searched, false))
        return Flat(Vec3::ProjectOnPlane(direction, hit->normal)).normalized();
    return direction;
}

}  // namespace gy
