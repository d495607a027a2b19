#pragma once

#include <optional>
#include <vector>

#include "app/AutopilotLane.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Ref.h"

namespace gy {

class BeneficialGate;
class CollectableCarStackManager;
class Collider;
class Component;
class Player;
class PlayerRunnerMovement;
class RunnerLevelEnterGate;
class RunnerLevelGenerator;
class Transform;

// The autopilot's side of a run, played with a finger as a player would: a press on the drag-to-move panel
// starts it, then the finger drags sideways, each frame just as far as takes the vehicle towards the lane
// worth most (AutopilotLane), and is lifted and put down again before it leaves the screen. What lies on
// the track is read once from the played level's islands when the run begins.
class AutopilotRun {
public:
    // The gate of a level standing in the world that the bot may enter, of those whose cars the factory can
    // use (levels up to `highestOpenColour`): the highest such level, then the nearest to `from`.
    RunnerLevelEnterGate* ChooseGate(int highestOpenColour, Vec3 from);

    // One frame of the run; the player is in runner mode.
    void Play(Player& player);
    // The run is over (or never began): the finger is lifted and the level forgotten.
    void Finish();

private:
    enum class Kind { Car, Adder, Multiplier, Upgrade, Drop, Obstacle };
    struct Source {
        Kind kind;
        const Component* component;  // the car, gate or obstacle
        const Collider* collider;    // switched off once it has done its work
    };

    static std::optional<Kind> KindOf(const BeneficialGate& gate);
    void Gather(RunnerLevelGenerator& level);
    // `adding`: the line is still receiving the cars of a gate passed a moment ago.
    static float Value(const Source& source, int carCount, bool adding);
    static bool IsGate(Kind kind) { return kind != Kind::Car && kind != Kind::Obstacle; }
    // Marks of what is still live on the track, in the play area's frame (X across, Z along).
    void Mark(const CollectableCarStackManager& line);
    void Press(Vec2 at);
    void Lift();

    Ref<RunnerLevelGenerator> level_;
    const Transform* pivot_ = nullptr;
    std::vector<Source> sources_;
    std::vector<AutopilotLane::Mark> marks_;
    AutopilotLane::Track track_;
    bool fingerDown_ = false;
    Vec2 finger_;
    float pressedAt_ = -1.0f;
};

}  // namespace gy
