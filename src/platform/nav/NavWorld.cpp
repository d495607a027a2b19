#include "platform/nav/NavWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"

namespace gy {

static_assert(std::is_same_v<dtPolyRef, unsigned int>, "NavWorld's header spells Detour's polygon ids as unsigned int");

namespace {
constexpr int kSearchNodes = 2048;
// The crowd sorts agents into cells three times this wide to find neighbours, sized to our widest agent
// (the player's vehicle, 1.0; forklifts are 0.6): a forklift's neighbour query then looks at two or three
// cells a side instead of four or five, the vehicle is filed in at most four cells instead of nine (the
// grid has room for four entries an agent), and a cell still holds only the few agents close by.
constexpr float kMaxAgentRadius = 1.0f;

// Velocity sampling for avoidance: 5 directions × 2 rings, refined twice (22 samples an agent a frame,
// against the crowd's default of 75). Each sample is tested against every neighbour and wall near the
// agent, so this is most of the crowd's cost; fewer samples steer a little less smoothly round others,
// and agents with nobody near skip it (see NavAgent).
void UseAvoidanceQuality(dtCrowd& crowd) {
    dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 2;
    crowd.setObstacleAvoidanceParams(0, &params);
}

// A query of `mesh`, or null when it cannot be set up.
std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> MakeQuery(const dtNavMesh& mesh) {
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
    if (!query || dtStatusFailed(query->init(&mesh, kSearchNodes))) return {nullptr, dtFreeNavMeshQuery};
    return query;
}
}  // namespace

NavWorld::NavWorld()
    : query_(nullptr, dtFreeNavMeshQuery),
      stepQuery_(nullptr, dtFreeNavMeshQuery),
      crowd_(nullptr, dtFreeCrowd),
      stepThread_([this] { Step(); }) {}

NavWorld::~NavWorld() { Clear(); }

void NavWorld::Clear() {
    Settle();
    for (NavAgent* agent : agents_) agent->crowdIndex_ = -1;
    shares_.clear();
    crowd_.reset();
    query_.reset();
    stepQuery_.reset();
    mesh_.reset();
    surface_ = nullptr;
}

void NavWorld::UseWhenBuilt(std::future<NavMeshPtr> build, const NavMeshSurface* surface) {
    Use(nullptr, nullptr);
    build_ = std::move(build);
    buildSurface_ = surface;
}

void NavWorld::TakeBuiltMesh() {
    if (!build_.valid()) return;
    Settle();
    NavMeshPtr mesh = build_.get();
    Use(std::move(mesh), buildSurface_);
}

void NavWorld::Use(NavMeshPtr mesh, const NavMeshSurface* surface) {
    if (build_.valid()) build_.wait();  // a build overtaken by this mesh is let finish, and dropped
    build_ = {};
    Clear();
    if (!mesh) return;
    QueryPtr query = MakeQuery(*mesh);
    QueryPtr stepQuery = MakeQuery(*mesh);
    if (!query || !stepQuery) {
        Log::Error("Navigation: could not set up path finding on the new mesh; agents will stand still");
        return;
    }
    mesh_ = std::move(mesh);
    crowd_ = MakeCrowd(capacity_);
    if (!crowd_) {
        mesh_.reset();
        return;
    }
    query_ = std::move(query);
    stepQuery_ = std::move(stepQuery);
    surface_ = surface;
    polygonGrid_.Build(*mesh_);
}

std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> NavWorld::MakeCrowd(int capacity) const {
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd(dtAllocCrowd(), dtFreeCrowd);
    if (!crowd->init(capacity, kMaxAgentRadius, mesh_.get())) {
        Log::Error("Navigation: could not set up a crowd of {} agents; agents will stand still", capacity);
        return {nullptr, dtFreeCrowd};
    }
    UseAvoidanceQuality(*crowd);
    return crowd;
}

int NavWorld::JoinCrowd(const float* position, const dtCrowdAgentParams& params) {
    Settle();
    const int index = crowd_->addAgent(position, &params);
    if (index >= 0 || !GrowCrowd()) return index;
    return crowd_->addAgent(position, &params);
}

// The player's vehicle is warped nearly every frame, and adding an agent searches a box four metres wide for
// its polygon. The agent is put back in its own slot, as adding it would when no slot before it is free, and
// placed just as adding places it (see Placement); everything else is set the way adding an agent sets it,
// but for its walls, which adding clears and the agent then looks after (see NavAgent::PostponeWalls).
int NavWorld::RejoinCrowd(int index, const float* position, const dtCrowdAgentParams& params,
                          unsigned int placedOn) {
    Settle();
    crowd_->removeAgent(index);
    for (int i = 0; i < index; ++i) {
        if (!crowd_->getAgent(i)->active) return JoinCrowd(position, params);
    }
    crowd_->updateAgentParameters(index, &params);
    dtCrowdAgent& agent = *crowd_->getEditableAgent(index);
    dtPolyRef polygon = placedOn;
    float placed[3];
    dtVcopy(placed, position);
    if (!placedOn) Placement(position, *crowd_->getFilter(params.queryFilterType), polygon, placed);
    agent.corridor.reset(polygon, placed);
    agent.partial = false;
    agent.topologyOptTime = 0.0f;
    agent.targetReplanTime = 0.0f;
    agent.nneis = 0;
    dtVset(agent.dvel, 0.0f, 0.0f, 0.0f);
    dtVset(agent.nvel, 0.0f, 0.0f, 0.0f);
    dtVset(agent.vel, 0.0f, 0.0f, 0.0f);
    dtVcopy(agent.npos, placed);
    agent.desiredSpeed = 0.0f;
    agent.state = polygon ? DT_CROWDAGENT_STATE_WALKING : DT_CROWDAGENT_STATE_INVALID;
    agent.targetState = DT_CROWDAGENT_TARGET_NONE;
    agent.active = true;
    return index;
}

// The crowd takes the nearest polygon in its placement box, the first found in the mesh's order among equals.
// A polygon the point lies over within climbing height is at distance nil; every polygon at distance nil
// holds the point in its bounds, so a search of the point alone meets them all, in the same order.
void NavWorld::Placement(const float* position, const dtQueryFilter& filter, unsigned int& polygon,
                         float* placed) const {
    const float* box = crowd_->getQueryHalfExtents();
    if (PolygonUnder(position, filter, polygon, placed)) return;
    polygon = 0;
    dtVcopy(placed, position);
    if (dtStatusFailed(query_->findNearestPoly(position, box, &filter, &polygon, placed))) {
        polygon = 0;
        dtVcopy(placed, position);
    }
}

// A search takes the first polygon it meets at the least distance, a polygon the point lies over counting as
// at nil within climbing height. Every polygon at nil holds the point in its ground bounds, so the polygons
// filed in the point's cell, in the order the search meets them, include them all, and the first at nil is the
// search's answer: the point's polygon when the point lies over it, and when it is one whose edge the point is
// on, a sign that the point lies over none first.
bool NavWorld::PolygonUnder(const float* position, const dtQueryFilter& filter, unsigned int& polygon, float* found,
                            bool* firstMeasured) const {
    const dtNavMesh& mesh = *mesh_;
    const float climb = mesh.getTile(0)->header->walkableClimb;
    bool turnedDown = false;
    for (const dtPolyRef candidate : polygonGrid_.At(position[0], position[2])) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        mesh.getTileAndPolyByRefUnsafe(candidate, &tile, &poly);
        // As the search's filter passes a polygon (Detour builds it without virtual filters).
        if (!(poly->flags & filter.getIncludeFlags()) || (poly->flags & filter.getExcludeFlags())) continue;
        bool over = false;
        if (dtStatusFailed(query_->closestPointOnPoly(candidate, position, found, &over))) continue;
        float offset[3];
        dtVsub(offset, position, found);
        if (over ? std::fabs(offset[1]) - climb > 0.0f : dtVlenSqr(offset) != 0.0f) {
            turnedDown = true;
            continue;
        }
        polygon = candidate;
        if (firstMeasured) *firstMeasured = !turnedDown;
        return over;
    }
    return false;
}

bool NavWorld::GrowCrowd() {
    if (capacity_ >= kMaxAgents) return false;
    const int capacity = std::min(capacity_ * 2, kMaxAgents);
    auto crowd = MakeCrowd(capacity);
    if (!crowd) return false;
    capacity_ = capacity;
    crowd_ = std::move(crowd);
    shares_.clear();  // every agent joins the new crowd afresh, as if readied for none of it
    std::vector<NavAgent*> joined;
    for (NavAgent* agent : agents_) {
        if (agent->crowdIndex_ < 0) continue;
        agent->crowdIndex_ = -1;
        joined.push_back(agent);
    }
    for (NavAgent* agent : joined) agent->Join(*this);
    return true;
}

void NavWorld::Forget(const NavMeshSurface* surface) {
    if (build_.valid() && surface == buildSurface_) Use(nullptr, nullptr);
    if (surface == surface_) Clear();
}

bool NavWorld::NearestPoint(Vec3 position, float reach, Vec3& nearest, unsigned int& polygon) {
    bool placedThere = false;
    return NearestPlacedPoint(position, reach, nearest, polygon, placedThere);
}

// A point found over the first polygon measured against it is that point moved up or down onto the polygon.
// The crowd's placement search of the point found meets the same polygons first (the ground position is the
// same), passes over again those it passed over before, for their flags or as unmeasurable, and measures that
// polygon first: the point lies over it at nil height, so it is the answer, at the point itself.
bool NavWorld::NearestPlacedPoint(Vec3 position, float reach, Vec3& nearest, unsigned int& polygon,
                                  bool& placedThere) {
    placedThere = false;
    TakeBuiltMesh();
    if (!query_) return false;
    const float centre[3] = {position.x, position.y, position.z};
    const float height = reach + 2.0f;
    float found[3];
    // Most points asked about lie on the mesh: an agent where it stands, a spot on the floor. Searching the
    // point alone then gives the same answer as the wide search for a fraction of the cost (the player's
    // vehicle is placed so every frame).
    bool firstMeasured = false;
    if (PolygonUnder(centre, *crowd_->getFilter(0), polygon, found, &firstMeasured)) {
        nearest = {found[0], found[1], found[2]};
        placedThere = firstMeasured && found[0] == centre[0] && found[2] == centre[2];
        return true;
    }
    const float wide[3] = {reach, height, reach};
    if (dtStatusFailed(query_->findNearestPoly(centre, wide, crowd_->getFilter(0), &polygon, found)) || !polygon) {
        return false;
    }
    nearest = {found[0], found[1], found[2]};
    return true;
}

void NavWorld::Add(NavAgent& agent) { agents_.push_back(&agent); }

void NavWorld::Remove(NavAgent& agent) {
    Settle();
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    std::erase(agents_, &agent);
}

void NavWorld::AfterUpdate() {
    Settle();
    if (build_.valid() &&
        std::any_of(agents_.begin(), agents_.end(), [](const NavAgent* agent) { return agent->hasDestination_; })) {
        TakeBuiltMesh();
    }
    const float dt = Time::deltaTime();
    if (!crowd_ || dt <= 0.0f) return;
    shares_.clear();
    for (NavAgent* agent : agents_) {
        if (agent->crowdIndex_ < 0) {
            agent->Join(*this);
        } else if (agent->BeforeCrowdUpdate(*this)) {
            shares_.push_back(agent->ShareOfStep());
        }
    }
    stepDelta_ = dt;
    stepThread_.Begin();
}

void NavWorld::Step() {
    for (const NavAgent::StepShare& share : shares_) share.agent->BeforeStep(*this, *stepQuery_, share.crowdIndex);
    crowd_->update(stepDelta_, nullptr);
    for (NavAgent::StepShare& share : shares_) NavAgent::AfterStep(*crowd_, stepDelta_, share);
}

void NavWorld::Settle() {
    if (!stepThread_.underWay()) return;
    stepThread_.Finish();
    ++frame_;
    // Agents made meanwhile come last, and agents leave only once this is done, so the shares follow the agents'
    // order. A share is no longer its agent's once the agent has left its crowd slot (warped meanwhile).
    radiusChangedInSettle_ = false;
    std::size_t next = 0;
    for (NavAgent* agent : agents_) {
        const NavAgent::StepShare* share = nullptr;
        if (next < shares_.size() && shares_[next].agent == agent) share = &shares_[next++];
        if (agent->crowdIndex_ < 0) continue;
        agent->AfterCrowdUpdate(*this, stepDelta_, share && share->crowdIndex == agent->crowdIndex_ ? share : nullptr);
    }
    for (NavAgent* agent : owing_) agent->PayOwedDestination(*this);
    owing_.clear();
}

}  // namespace gy
