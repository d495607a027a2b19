#include "carrying/PlayerJoystickMovement.h"

#include <array>

#include "carrying/WheelRotation.h"
#include "platform/core/Time.h"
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
    // Both axes from one reading: with no finger down each reading asks the keys (and maybe the UI) again.
    const Vec2 stick = variableJoystick->Direction();
    return Flat(right * stick.x + forward * stick.y).normalized();
}

Vec3 PlayerJoystickMovement::SlideAlongWalls(Vec3 direction) const {
    if (direction == Vec3::zero()) return direction;
    const Vec3 origin = transform().position() + Vec3::up() * kRayHeight;
    const Vec3 right = transform().right();
    // Side by side within a metre, the rays are cast as one fan, which walks the world once between them.
    std::array<Physics::Ray, kWallRays.size()> rays;
    for (std::size_t i = 0; i < kWallRays.size(); ++i)
        rays[i] = {origin + right * kWallRays[i].sideOffset, direction, kWallRays[i].length};
    // Triggers (station zones, parked cars) are not walls, and seeing one first must not hide a wall.
    if (auto hit = Physics::RaycastFirst(rays, LayerMask::All(), false))
        return Flat(Vec3::ProjectOnPlane(direction, hit->normal)).normalized();
    return direction;
}

}  // namespace gy
