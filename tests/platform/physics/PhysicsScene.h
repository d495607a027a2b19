/*
 * Builds physics test scenes from one-line calls. Box and Ball each create a named object, place
 * it and return its collider; Body, Drive and Listen take that collider and add a component to the
 * same object. Tests then run frames and read back positions, ray hits or the logged trigger
 * events.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"

namespace gy::test {

// Writes the trigger callbacks an object's components hear, as "enter Other" / "exit Other".
class TriggerLog : public Component {
public:
    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.gameObject().name()); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.gameObject().name()); }
    // Grows in the order the callbacks arrive and is not cleared here, so a test can compare the
    // whole history.
    std::vector<std::string> heard;
};

// Sets its body's velocity every physics step, as a driving script does.
class Driver : public Component {
public:
    Vec3 velocity;
    // Relies on a Rigidbody on the same object. Setting the velocity again each step overrides
    // what a collision did to it.
    void FixedUpdate() override { GetComponent<Rigidbody>()->SetVelocity(velocity); }
};

// Small scenes on the real engine: boxes, balls and bodies on the ground plane.
class PhysicsTest : public EngineTest {
protected:
    // Position is the centre and size the full extent: centre x 2.5 with width 1 puts the near
    // face at x = 2.
    static BoxCollider* Box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return box;
    }
    static SphereCollider* Ball(const std::string& name, Vec3 position, float radius, bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        auto* ball = go->AddComponent<SphereCollider>();
        ball->SetRadius(radius);
        ball->SetTrigger(trigger);
        return ball;
    }
    static Rigidbody* Body(Collider* collider, bool kinematic = false) {
        auto* body = collider->gameObject().AddComponent<Rigidbody>();
        body->SetKinematic(kinematic);
        return body;
    }
    static Driver* Drive(Collider* collider, Vec3 velocity, bool kinematic = false) {
        // The body comes first because Driver looks it up in every FixedUpdate.
        Body(collider, kinematic);
        auto* driver = collider->gameObject().AddComponent<Driver>();
        driver->velocity = velocity;
        return driver;
    }
    static TriggerLog* Listen(Collider* collider) { return collider->gameObject().AddComponent<TriggerLog>(); }
};

}  // namespace gy::test
