#include "platform/nav/NavAgent.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include "platform/core/Log.h"
#include "platform/nav/NavWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace gy {

namespace {

// How far from the agent or a destination a mesh point is looked for before widening the search.
constexpr float kNearReach = 2.0f;
constexpr float kFarReach = 1000.0f;
// Destinations closer than this to the mesh count as on it.
constexpr float kOnMeshTolerance = 0.1f;

float GroundDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Avoidance plans a velocity round the agents near by; without a collision coming, the path corridor keeps an
// agent on the mesh and off the walls and separation keeps bodies apart, so it is switched on only while a
// neighbour closes in on a course that passes within touching distance (plus a margin) inside the avoidance
// horizon, or while one presses against it. Neighbours walking alongside, away or passing clear cost nothing:
// on a busy floor most are such, and each avoiding agent tests every velocity sample against every neighbour.
bool CollisionComing(dtCrowd& crowd, const dtCrowdAgent& agent) {
    const float horizon = crowd.getObstacleAvoidanceParams(agent.params.obstacleAvoidanceType)->horizTime;
    for (int i = 0; i < agent.nneis; ++i) {
        const dtCrowdAgent& other = *crowd.getAgent(agent.neis[i].idx);
        float offset[3], closing[3];
        dtVsub(offset, other.npos, agent.npos);
        dtVsub(closing, other.vel, agent.vel);
        const float touching = agent.params.radius + other.params.radius;
        // Pressed together: avoidance is what works them free of a deadlock face to face.
        if (dtSqr(offset[0]) + dtSqr(offset[2]) < dtSqr(touching * 1.2f)) return true;
        const float clearanceSqr = dtSqr(touching * 1.5f);
        const float approach = -dtVdot2D(offset, closing);
        if (approach <= 0.0f) continue;  // drifting apart, or moving as one
        const float nearestIn = std::min(approach / (dtSqr(closing[0]) + dtSqr(closing[2])), horizon);
        const float missX = offset[0] + closing[0] * nearestIn, missZ = offset[2] + closing[2] * nearestIn;
        if (dtSqr(missX) + dtSqr(missZ) < clearanceSqr) return true;
    }
    return false;
}

// The same bits: a result worked out from inputs equal only as numbers (0 and -0) may differ.
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

dtCrowdAgentParams ParamsOf(const NavAgent& agent, bool avoiding) {
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.speed;
    // Neighbours and walls are looked for within a body's width beyond touching: enough to steer round
    // them in time at our speeds, and near enough that a dense crowd still hands each agent only its few
    // closest (the avoidance cost grows with every one).
    params.collisionQueryRange = agent.radius * 4.0f;
    // Shortcuts along the path are looked for this far ahead: a few machines' lengths (on the agent's turns
    // only, see TakeShortcutTurn).
    params.pathOptimizationRange = agent.radius * 15.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO |
                         (avoiding ? DT_CROWD_OBSTACLE_AVOIDANCE : 0) | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 0;
    return params;
}

}  // namespace

NavWorld* NavAgent::world() const { return Engine::Current().FindSystem<NavWorld>(); }

void NavAgent::OnEnable() {
    placedPosition_ = transform().position();
    Engine::Current().System<NavWorld>().Add(*this);
}

void NavAgent::OnDisable() {
    if (NavWorld* w = world()) w->Remove(*this);
}

void NavAgent::Join(NavWorld& world, int leaving) {
    Vec3 start;
    unsigned int polygon = 0;
    bool placedThere = false;
    const Vec3 position = transform().position();
    if (!world.NearestPlacedPoint(position, kNearReach, start, polygon, placedThere)) {
        if (leaving >= 0) world.crowd().removeAgent(leaving);
        if (!reportedOffMesh_) {
            Log::Debug("NavAgent \"{}\" at ({:.2f}, {:.2f}) is not on the navigation mesh; it waits until moved onto it",
                       gameObject().name(), position.x, position.z);
        }
        reportedOffMesh_ = true;
        return;
    }
    reportedOffMesh_ = false;
    const dtCrowdAgentParams params = ParamsOf(*this, false);
    const float at[3] = {start.x, start.y, start.z};
    crowdIndex_ = leaving >= 0 ? world.RejoinCrowd(leaving, at, params, placedThere ? polygon : 0)
                               : world.JoinCrowd(at, params);
    if (crowdIndex_ < 0) {
        Log::Warning("NavAgent \"{}\": the crowd is full ({} agents); it stands still", gameObject().name(),
                     NavWorld::kMaxAgents);
        return;
    }
    appliedSpeed_ = speed;
    appliedAcceleration_ = acceleration;
    appliedRadius_ = radius;
    appliedHeight_ = height;
    appliedStopped_ = false;
    appliedAvoiding_ = false;
    placedPosition_ = position;
    PostponeWalls(world, *world.query_);
    if (hasDestination_) SendDestination(world);
}

// The crowd gathers an agent's walls across the whole collision reach when it joins or gets a new path, and
// again whenever it has gone a quarter of that reach from where they were gathered; yet only the agent's own
// avoidance reads them, and most of the time an agent does not avoid (the player's vehicle, which rejoins
// wherever it is driven nearly every frame, never does). So whenever the crowd would gather them for an agent
// that will not avoid in that update, the crowd is kept from it (see KeepCrowdOffWalls), where and how far it
// would have gathered them last is followed instead, and they are gathered just so before an update in which
// the agent's avoidance could use them, or in which the crowd might plan a path and gather them afresh.
void NavAgent::PostponeWalls(NavWorld& world, dtNavMeshQuery& query) {
    dtCrowdAgent& agent = *world.crowd_->getEditableAgent(crowdIndex_);
    postponedWallsPolygon_ = 0;
    if (agent.state != DT_CROWDAGENT_STATE_WALKING) return;
    postponedWallsPolygon_ = agent.corridor.getFirstPoly();
    postponedWallsAt_ = {agent.npos[0], agent.npos[1], agent.npos[2]};
    postponedWallsReach_ = agent.params.collisionQueryRange;
    KeepCrowdOffWalls(world, query, agent);
}

// The crowd gathers an agent's walls when it stands a quarter of its collision reach from where they were last
// gathered (or they never were): the polygon under the agent alone, gathered where it stands, satisfies it.
void NavAgent::KeepCrowdOffWalls(NavWorld& world, dtNavMeshQuery& query, dtCrowdAgent& agent) {
    if (!CrowdGathersWalls(agent, agent.boundary.getCenter())) return;
    agent.boundary.update(agent.corridor.getFirstPoly(), agent.npos, 0.0f, &query,
                          world.crowd_->getFilter(agent.params.queryFilterType));
}

bool NavAgent::CrowdGathersWalls(const dtCrowdAgent& agent, const float* gatheredAt) {
    return dtVdist2DSqr(agent.npos, gatheredAt) > dtSqr(agent.params.collisionQueryRange * 0.25f);
}

// The walls are left unread in the coming update unless the agent avoids; and avoidance picks the safest
// velocity up to the desired speed about the desired velocity: with no target and both zero, every sample is
// standing still, whatever the walls.
bool NavAgent::WallsUnread(const dtCrowdAgent& agent) const {
    const bool standing = agent.targetState == DT_CROWDAGENT_TARGET_NONE && agent.desiredSpeed == 0.0f &&
                          dtVlenSqr(agent.dvel) == 0.0f;
    return !appliedAvoiding_ || standing;
}

// The crowd plans a path, and gathers the walls afresh, for a target just requested or whose planning is under
// way, and for one whose path stops short of it. With no target, a velocity, a failed request or a path to
// the target's own polygon, the mesh never changing under a crowd, it plans none.
bool NavAgent::PathSettled(const dtCrowdAgent& agent) {
    switch (agent.targetState) {
        case DT_CROWDAGENT_TARGET_NONE:
        case DT_CROWDAGENT_TARGET_VELOCITY:
        case DT_CROWDAGENT_TARGET_FAILED: return true;
        case DT_CROWDAGENT_TARGET_VALID: return agent.corridor.getLastPoly() == agent.targetRef;
        default: return false;
    }
}

void NavAgent::LookAfterWalls(NavWorld& world, dtNavMeshQuery& query, dtCrowdAgent& agent) {
    if (postponedWallsPolygon_) {
        FollowPostponedWalls(world, query, agent);
        return;
    }
    if (agent.state == DT_CROWDAGENT_STATE_WALKING && WallsUnread(agent) && PathSettled(agent) &&
        CrowdGathersWalls(agent, agent.boundary.getCenter())) {
        PostponeWalls(world, query);
    }
}

void NavAgent::FollowPostponedWalls(NavWorld& world, dtNavMeshQuery& query, dtCrowdAgent& agent) {
    const float at[3] = {postponedWallsAt_.x, postponedWallsAt_.y, postponedWallsAt_.z};
    if (agent.state == DT_CROWDAGENT_STATE_WALKING && CrowdGathersWalls(agent, at)) {
        postponedWallsPolygon_ = agent.corridor.getFirstPoly();
        postponedWallsAt_ = {agent.npos[0], agent.npos[1], agent.npos[2]};
        postponedWallsReach_ = agent.params.collisionQueryRange;
    }
    if (agent.state == DT_CROWDAGENT_STATE_WALKING && WallsUnread(agent) && PathSettled(agent)) {
        KeepCrowdOffWalls(world, query, agent);
        return;
    }
    const float from[3] = {postponedWallsAt_.x, postponedWallsAt_.y, postponedWallsAt_.z};
    agent.boundary.update(postponedWallsPolygon_, from, postponedWallsReach_, &query,
                          world.crowd_->getFilter(agent.params.queryFilterType));
    postponedWallsPolygon_ = 0;
}

bool NavAgent::SetDestination(Vec3 target) {
    NavWorld* w = world();
    if (w && crowdIndex_ >= 0 && w->crowdBusy()) return OweDestination(*w, target);
    destination_ = target;
    hasDestination_ = true;
    if (!w || crowdIndex_ < 0) return true;  // sent when the agent joins the crowd
    SendDestination(*w);
    return hasDestination_;
}

// While the crowd works out this frame's moves the agent keeps the destination it moves for, and takes the new
// one once the moves are in, just as if it had been asked after them: the crowd is not kept waiting (a worker
// sent on from a routine is the commonest ask) and the agent's frame goes as it would without the thread.
bool NavAgent::OweDestination(NavWorld& world, Vec3 target) {
    OwedDestination owed;
    owed.target = target;
    owed.found = FindGoal(world, target, owed.goal, owed.polygon);
    if (!owed_) world.Owe(*this);
    owed_ = owed;
    return owed.found;
}

void NavAgent::PayOwedDestination(NavWorld& world) {
    const OwedDestination owed = *owed_;
    owed_.reset();
    destination_ = owed.target;
    if (crowdIndex_ < 0) {
        hasDestination_ = true;  // sent when the agent joins the crowd again
        return;
    }
    hasDestination_ = owed.found;
    if (owed.found) HeadFor(world, owed.goal, owed.polygon);
}

void NavAgent::SendDestination(NavWorld& world) {
    Vec3 goal;
    unsigned int polygon = 0;
    if (!FindGoal(world, destination_, goal, polygon)) {
        hasDestination_ = false;
        return;
    }
    HeadFor(world, goal, polygon);
}

bool NavAgent::FindGoal(NavWorld& world, Vec3 target, Vec3& goal, unsigned int& polygon) const {
    if (!world.NearestPoint(target, kNearReach, goal, polygon) &&
        !world.NearestPoint(target, kFarReach, goal, polygon)) {
        Log::Debug("NavAgent \"{}\": no navigation mesh near destination ({:.2f}, {:.2f}); staying put",
                   gameObject().name(), target.x, target.z);
        return false;
    }
    if (GroundDistance(goal, target) > kOnMeshTolerance) {
        Log::Debug("NavAgent \"{}\": destination ({:.2f}, {:.2f}) is off the navigation mesh; heading for the "
                   "nearest point on it ({:.2f}, {:.2f})",
                   gameObject().name(), target.x, target.z, goal.x, goal.z);
    }
    return true;
}

void NavAgent::HeadFor(NavWorld& world, Vec3 goal, unsigned int polygon) {
    goal_ = goal;
    stoppedAtGoal_ = false;
    reportedPartial_ = false;
    if (isStopped) return;  // sent when the agent sets off again
    const float at[3] = {goal_.x, goal_.y, goal_.z};
    world.crowd().requestMoveTarget(crowdIndex_, polygon, at);
    postponedWallsPolygon_ = 0;  // a new path has the crowd gather the walls afresh
}

void NavAgent::ResetPath() {
    hasDestination_ = false;
    NavWorld* w = world();
    if (w && crowdIndex_ >= 0) w->crowd().resetMoveTarget(crowdIndex_);
}

void NavAgent::Warp(Vec3 position) {
    transform().SetPosition(position);
    NavWorld* w = world();
    if (!w || crowdIndex_ < 0) return;
    const int leaving = crowdIndex_;
    crowdIndex_ = -1;
    Join(*w, leaving);
}

Vec3 NavAgent::velocity() const {
    NavWorld* w = world();
    if (!w || crowdIndex_ < 0) return Vec3::zero();
    const float* v = w->crowd().getAgent(crowdIndex_)->vel;
    return {v[0], 0.0f, v[2]};
}

void NavAgent::SetVelocity(Vec3 velocity) {
    NavWorld* w = world();
    if (!w || crowdIndex_ < 0) return;
    dtCrowdAgent* agent = w->crowd().getEditableAgent(crowdIndex_);
    const float v[3] = {velocity.x, 0.0f, velocity.z};
    dtVcopy(agent->vel, v);
    dtVcopy(agent->nvel, v);
    dtVcopy(agent->dvel, v);
}

bool NavAgent::pathPending() const {
    NavWorld* w = world();
    if (!w || crowdIndex_ < 0 || !hasDestination_) return false;
    const unsigned char state = w->crowd().getAgent(crowdIndex_)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavAgent::hasPath() const {
    NavWorld* w = world();
    if (!w || crowdIndex_ < 0 || !hasDestination_) return false;
    const dtCrowdAgent* agent = w->crowd().getAgent(crowdIndex_);
    return agent->targetState == DT_CROWDAGENT_TARGET_VALID && agent->corridor.getPathCount() > 0;
}

float NavAgent::remainingDistance() const {
    NavWorld* w = world();
    if (!w || crowdIndex_ < 0 || !hasDestination_) return 0.0f;
    if (pathPending()) return Mathf::Infinity;
    const dtCrowdAgent* agent = w->crowd().getAgent(crowdIndex_);
    Vec3 from{agent->npos[0], agent->npos[1], agent->npos[2]};
    if (!hasPath() || stoppedAtGoal_) return GroundDistance(from, goal_);
    float total = 0.0f;
    for (int i = 0; i < agent->ncorners; ++i) {
        const Vec3 corner{agent->cornerVerts[i * 3], agent->cornerVerts[i * 3 + 1], agent->cornerVerts[i * 3 + 2]};
        total += GroundDistance(from, corner);
        from = corner;
    }
    // The corners cover only the next stretch of a long path: the rest is counted as the straight line.
    const bool reachesEnd = agent->ncorners > 0 && (agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_END);
    if (!reachesEnd) total += GroundDistance(from, goal_);
    return total;
}

bool NavAgent::BeforeCrowdUpdate(NavWorld& world) {
    const Vec3 position = transform().position();
    if (position != placedPosition_ && GroundDistance(position, placedPosition_) > 1e-4f) {
        Warp(position);
        if (crowdIndex_ < 0) return false;
    }
    if (speed != appliedSpeed_ || acceleration != appliedAcceleration_ || radius != appliedRadius_ ||
        height != appliedHeight_) {
        const dtCrowdAgentParams params = ParamsOf(*this, appliedAvoiding_);
        world.crowd_->updateAgentParameters(crowdIndex_, &params);
        appliedSpeed_ = speed;
        appliedAcceleration_ = acceleration;
        appliedRadius_ = radius;
        appliedHeight_ = height;
    }
    if (isStopped != appliedStopped_) {
        appliedStopped_ = isStopped;
        if (isStopped) {
            const float still[3] = {0.0f, 0.0f, 0.0f};
            world.crowd_->requestMoveVelocity(crowdIndex_, still);
        } else if (hasDestination_) {
            SendDestination(world);
        }
    }
    return true;
}

NavAgent::StepShare NavAgent::ShareOfStep() {
    StepShare share;
    share.agent = this;
    share.crowdIndex = crowdIndex_;
    share.rotation = transform().rotation();
    share.angularSpeed = angularSpeed;
    share.turnsAhead = updateRotation;
    return share;
}

// Nothing the main thread does while the crowd steps reads or writes what this does: the agent's walls and
// its avoiding flag are touched there only once the step is settled (see NavWorld::Settle).
void NavAgent::BeforeStep(NavWorld& world, dtNavMeshQuery& query, int crowdIndex) {
    dtCrowdAgent& agent = *world.crowd_->getEditableAgent(crowdIndex);
    LookAfterWalls(world, query, agent);
    TakeShortcutTurn(world, agent, crowdIndex);
}

void NavAgent::AfterStep(dtCrowd& crowd, float dt, StepShare& share) {
    const dtCrowdAgent& agent = *crowd.getAgent(share.crowdIndex);
    share.avoiding = CollisionComing(crowd, agent);
    const Vec3 moving{agent.vel[0], 0.0f, agent.vel[2]};
    if (share.turnsAhead && moving.sqrMagnitude() > 0.01f) {
        share.turned = Quat::RotateTowards(share.rotation, Quat::LookRotation(moving), share.angularSpeed * dt);
    }
}

// A shortcut search casts a ray the whole optimisation range down the path: done every frame for every walking
// agent it is a large share of the crowd's cost, yet at our speeds an agent goes under half a metre between
// turns, against a range of several metres, so the shortcut it finds on its turn is nearly the one it would
// have found a few frames before. Agents take turns by crowd slot, so the searches are spread over the frames.
// An agent already on the polygon of its goal, by a path that ends there, passes its turn: a shortcut replaces
// the path up to the furthest polygon the ray shares with it, here the first the ray crosses, so nothing
// changes (and in this update such a path is neither planned again nor re-routed, so it stays that one).
void NavAgent::TakeShortcutTurn(const NavWorld& world, dtCrowdAgent& agent, int crowdIndex) {
    const bool turn = (world.frame_ + static_cast<unsigned int>(crowdIndex)) % kShortcutFrames == 0;
    const bool onGoalPolygon = agent.targetState == DT_CROWDAGENT_TARGET_VALID &&
                               agent.corridor.getPathCount() == 1 && agent.corridor.getLastPoly() == agent.targetRef;
    if (turn && !onGoalPolygon) {
        agent.params.updateFlags |= DT_CROWD_OPTIMIZE_VIS;
    } else {
        agent.params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OPTIMIZE_VIS);
    }
}

void NavAgent::AfterCrowdUpdate(NavWorld& world, float dt, const StepShare* share) {
    dtCrowd& crowd = *world.crowd_;
    const dtCrowdAgent* agent = crowd.getAgent(crowdIndex_);
    Transform& t = transform();
    const Vec3 placed{agent->npos[0], t.position().y, agent->npos[2]};
    t.SetPosition(placed);
    // Under a parent the world position is worked out again from the local one, and may differ in the last bit.
    placedPosition_ = t.parent() ? t.position() : placed;

    // A neighbour's radius changed by an agent before this one leaves the step's answer out of date.
    const bool avoiding = share && !world.radiusChangedInSettle_ ? share->avoiding : CollisionComing(crowd, *agent);
    if (avoiding != appliedAvoiding_) {
        appliedAvoiding_ = avoiding;
        const dtCrowdAgentParams params = ParamsOf(*this, avoiding);
        if (!SameBits(params.radius, agent->params.radius)) world.radiusChangedInSettle_ = true;
        crowd.updateAgentParameters(crowdIndex_, &params);
    }
    const Vec3 moving{agent->vel[0], 0.0f, agent->vel[2]};
    if (updateRotation && moving.sqrMagnitude() > 0.01f) {
        const Quat from = t.rotation();
        const bool workedOut = share && share->turnsAhead && SameBits(from, share->rotation) &&
                               SameBits(angularSpeed, share->angularSpeed);
        t.SetRotation(workedOut ? share->turned
                                : Quat::RotateTowards(from, Quat::LookRotation(moving), angularSpeed * dt));
    }
    if (!hasDestination_ || isStopped || agent->targetState != DT_CROWDAGENT_TARGET_VALID) return;
    if (agent->partial && !reportedPartial_) {
        reportedPartial_ = true;
        Log::Debug("NavAgent \"{}\": destination ({:.2f}, {:.2f}) cannot be reached; stopping at the nearest "
                   "reachable point",
                   gameObject().name(), destination_.x, destination_.z);
    }
    // Braking starts early enough to come to rest at the stopping distance.
    const float braking = moving.sqrMagnitude() / (2.0f * std::max(acceleration, 0.01f));
    if (stoppingDistance > 0.0f && !stoppedAtGoal_ && remainingDistance() <= stoppingDistance + braking) {
        stoppedAtGoal_ = true;
        const float still[3] = {0.0f, 0.0f, 0.0f};
        crowd.requestMoveVelocity(crowdIndex_, still);
    }
}

}  // namespace gy
