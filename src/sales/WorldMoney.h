#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gy {

class Collider;
class Transform;

// A pile of money in the world, taken from a pool. It is thrown onto a grid, lies there until the player
// drives over it, then flies onto the vehicle and is credited. The pool may hand a pile out again at any
// moment, so every throw first settles what the pile was still doing.
class WorldMoney : public Component {
public:
    static constexpr std::string_view jumpID = "Jump";
    static constexpr std::string_view rotateID = "Rotate";
    static constexpr float kJumpPower = 3.0f;
    static constexpr float kJumpDuration = 0.7f;
    static constexpr float kRotateDuration = 0.65f;
    static constexpr Vec3 kParkedPosition{999.0f, 999.0f, 999.0f};

    int moneyAmount = 100;
    bool isPickable = false;  // false while still in the air
    bool isPicked = false;
    Collider* trigger = nullptr;
    // Frees whatever the pile occupies (a grid place). Run at most once: on collection, or when the pool
    // hands the pile out again before it was collected.
    std::function<void()> OnPicked;

    // A pile from the pool `id`, thrown from spawnPos to endPos, ending turned along `forward`. With
    // closeAfterJump it vanishes on landing, otherwise it stays and becomes collectable. nullptr (and a log
    // line) when the pool or the tag is missing.
    static WorldMoney* SpawnMoneyWithJump(std::string_view id, Transform* parent, bool closeAfterJump, Vec3 spawnPos,
                                          Vec3 endPos, Vec3 forward);
    // A pile placed at once, collectable straight away.
    static WorldMoney* SpawnMoney(std::string_view id, Vec3 spawnPos, Vec3 forward, Transform* parent);

    // Collects the pile; ignored while it is in the air or once it has been collected.
    void SetPicked();
    void ResetObject();

    const std::string& JumpTweenId() const { return jumpTweenId_; }
    const std::string& RotateTweenId() const { return rotateTweenId_; }

    void Awake() override;
    void OnDisable() override;

private:
    static WorldMoney* Take(std::string_view id, Transform* parent);
    // Settles the pile's previous life before it is used again: frees its grid place and finishes a flight
    // to the vehicle, so that money already touched is still credited.
    void Recycle();
    void Land(bool closeAfterJump);

    std::string jumpTweenId_;
    std::string rotateTweenId_;
};

}  // namespace gy
