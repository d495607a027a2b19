#pragma once

#include <optional>

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

class dtCrowd;
struct dtCrowdAgent;
class dtNavMeshQuery;

namespace gy {

class NavWorld;

// A body that walks the navigation mesh to a destination, steering around obstacles and other agents.
// Each frame, after Update, it writes its ground position to its transform (the height is left as it
// is, and it turns to face where it goes). Moving the transform by code teleports the agent there.
// The plain fields may be changed at any time.
class NavAgent : public Component {
public:
    // An agent looks for shortcuts along its path once in this many frames.
    static constexpr unsigned int kShortcutFrames = 8;

    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;  // degrees a second
    // Stops this far short of the destination.
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    bool updateRotation = true;
    // Holds the agent where it is; clearing it sets off again for the same destination.
    bool isStopped = false;

    // Heads for `target`, or, when that cannot be reached, for the reachable point nearest to it (with a
    // debug line saying so). False only when there is no mesh point anywhere near.
    bool SetDestination(Vec3 target);
    Vec3 destination() const { return owed_ ? owed_->target : destination_; }
    void ResetPath();
    // Moves the agent at once, onto the mesh point nearest `position`.
    void Warp(Vec3 position);

    Vec3 velocity() const;
    // Takes this velocity now; steering towards the destination resumes from it next frame.
    void SetVelocity(Vec3 velocity);
    // Along the path; 0 with no destination, infinite while the path is still being planned.
    float remainingDistance() const;
    bool hasPath() const;
    bool pathPending() const;
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;
    // The part of an agent's frame that reads and writes only its own crowd state and walls, done on the crowd's
    // thread beside its moves: readied before the step, worked out in it, taken after it. The turn is worked out
    // from the rotation and angular speed the agent had as the step began, and taken only if they still hold.
    struct StepShare {
        NavAgent* agent = nullptr;
        int crowdIndex = -1;
        Quat rotation;
        float angularSpeed = 0.0f;
        bool turnsAhead = false;  // updateRotation, as the step began
        bool avoiding = false;
        Quat turned;
    };
    // `leaving`: the crowd slot a warped agent still holds, given up as it is placed again.
    void Join(NavWorld& world, int leaving = -1);
    // False when the agent is left out of the crowd (warped off the mesh).
    bool BeforeCrowdUpdate(NavWorld& world);
    StepShare ShareOfStep();
    // On the crowd's thread, before and after its update.
    void BeforeStep(NavWorld& world, dtNavMeshQuery& query, int crowdIndex);
    static void AfterStep(dtCrowd& crowd, float dt, StepShare& share);
    // `share`: what the step worked out for this agent, if anything.
    void AfterCrowdUpdate(NavWorld& world, float dt, const StepShare* share);
    void SendDestination(NavWorld& world);
    // The mesh point to head for to reach `target` (with a debug line when it is off the mesh, or none is near).
    bool FindGoal(NavWorld& world, Vec3 target, Vec3& goal, unsigned int& polygon) const;
    void HeadFor(NavWorld& world, Vec3 goal, unsigned int polygon);
    bool OweDestination(NavWorld& world, Vec3 target);
    void PayOwedDestination(NavWorld& world);
    // The walls are gathered with `query`: the crowd's thread has one of its own.
    void LookAfterWalls(NavWorld& world, dtNavMeshQuery& query, dtCrowdAgent& agent);
    void PostponeWalls(NavWorld& world, dtNavMeshQuery& query);
    static void TakeShortcutTurn(const NavWorld& world, dtCrowdAgent& agent, int crowdIndex);
    void FollowPostponedWalls(NavWorld& world, dtNavMeshQuery& query, dtCrowdAgent& agent);
    bool WallsUnread(const dtCrowdAgent& agent) const;
    static bool PathSettled(const dtCrowdAgent& agent);
    // Whether the crowd, in its next update, gathers the agent's walls anew, having gathered them at
    // `gatheredAt`.
    static bool CrowdGathersWalls(const dtCrowdAgent& agent, const float* gatheredAt);
    static void KeepCrowdOffWalls(NavWorld& world, dtNavMeshQuery& query, dtCrowdAgent& agent);
    NavWorld* world() const;

    int crowdIndex_ = -1;
    // A destination asked for while the crowd was busy, taken once its moves are in.
    struct OwedDestination {
        Vec3 target;
        Vec3 goal;
        unsigned int polygon = 0;
        bool found = false;
    };
    std::optional<OwedDestination> owed_;
    Vec3 destination_;
    Vec3 goal_;  // the mesh point actually headed for
    bool hasDestination_ = false;
    bool stoppedAtGoal_ = false;
    bool appliedStopped_ = false;
    bool appliedAvoiding_ = false;
    bool reportedPartial_ = false;
    bool reportedOffMesh_ = false;
    Vec3 placedPosition_;  // as this agent last wrote it, to see moves made by code
    float appliedSpeed_ = 0.0f;
    float appliedAcceleration_ = 0.0f;
    float appliedRadius_ = 0.0f;
    float appliedHeight_ = 0.0f;
    // The walls the crowd would have gathered round the agent last, not yet gathered: the polygon it stood on
    // (0 when none are owed), the point and the reach.
    unsigned int postponedWallsPolygon_ = 0;
    Vec3 postponedWallsAt_;
    float postponedWallsReach_ = 0.0f;
};

}  // namespace gy
