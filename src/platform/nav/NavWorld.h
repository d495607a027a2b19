#pragma once

#include <future>
#include <memory>
#include <vector>

#include "platform/core/StepThread.h"
#include "platform/core/Vec3.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavPolygonGrid.h"
#include "platform/scene/EngineSystem.h"

class dtCrowd;
struct dtCrowdAgentParams;
class dtNavMeshQuery;
class dtQueryFilter;

namespace gy {

class NavMeshSurface;

// The engine's navigation: the scene's mesh and a DetourCrowd that moves every NavAgent on it, once a
// frame (agents steer around each other and keep off obstacles). Agents made before the mesh exists wait,
// and join when it is built.
// The crowd works out each frame's moves on a thread of its own, from after Update until just before the
// next frame's Update, while routines, tweens, LateUpdate, rendering and the fixed steps go on: their code
// sees the agents where they stood in Update, and every agent has its moves before Update sees it again.
// Anything that asks the crowd in between (a new destination, a velocity, a removed agent) waits for the
// moves and takes them first, so a run plays the same however the threads are timed.
// Beside the moves, the thread does each agent's share of the frame that reads and writes only the agent's own
// crowd state and walls (see NavAgent::StepShare): nothing asked in between touches those.
class NavWorld : public EngineSystem {
public:
    static constexpr int kMaxAgents = 256;
    // The crowd starts with room for this many and doubles when full: its update walks every slot, used or
    // not, several times a frame, so the room is kept near the agents there are.
    static constexpr int kFirstCapacity = 32;

    NavWorld();
    ~NavWorld() override;

    void AfterUpdate() override;
    void BeforeUpdate() override { Settle(); }

    // Takes the mesh built for `surface` (null when the build failed) in place of any earlier one.
    void Use(NavMeshPtr mesh, const NavMeshSurface* surface);
    // Takes the mesh being built for `surface` elsewhere once it is needed: when an agent has somewhere to go
    // or anyone asks about the mesh. Until then the crowd has nothing to steer, and the build goes on beside
    // the game. Being needed is decided by the game alone, never by how soon the build is done, so every run
    // takes the mesh at the same frame.
    void UseWhenBuilt(std::future<NavMeshPtr> build, const NavMeshSurface* surface);
    // Drops the mesh if it was built for this surface.
    void Forget(const NavMeshSurface* surface);
    bool hasMesh() {
        TakeBuiltMesh();
        return mesh_ != nullptr;
    }
    bool HoldsMeshOf(const NavMeshSurface* surface) {
        TakeBuiltMesh();
        return mesh_ && surface_ == surface;
    }

    // The mesh point nearest to `position`, searching at least `reach` around it; false without a mesh or
    // when nothing lies that near.
    bool NearestPoint(Vec3 position, float reach, Vec3& nearest, unsigned int& polygon);

    // The crowd is working out this frame's moves (see above).
    bool crowdBusy() const { return stepThread_.underWay(); }

    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    dtCrowd& crowd() {
        Settle();
        TakeBuiltMesh();
        return *crowd_;
    }

private:
    friend class NavAgent;
    void Clear();
    // The crowd's update with the agents' shares of it, on the step's thread.
    void Step();
    // Waits for the crowd's moves under way, if any, and hands them to the agents; then the destinations
    // asked for meanwhile are sent, in the order they were asked for.
    void Settle();
    void Owe(NavAgent& agent) { owing_.push_back(&agent); }
    // Waits for the mesh being built, if one is, and takes it.
    void TakeBuiltMesh();
    // A crowd of `capacity` agents on the current mesh, or null (with an error line) when it cannot be made.
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> MakeCrowd(int capacity) const;
    // Adds an agent to the crowd, making room when it is full; the crowd's index, or -1 at kMaxAgents.
    int JoinCrowd(const float* position, const dtCrowdAgentParams& params);
    // Takes the agent at `index` out of the crowd and adds it again at `position`, with the same outcome.
    // `placedOn`, when not 0, is the polygon the crowd is known to place such an agent on, at `position`
    // itself.
    int RejoinCrowd(int index, const float* position, const dtCrowdAgentParams& params,
                    unsigned int placedOn = 0);
    // NearestPoint, telling as well whether the crowd would place an agent added at the point found on that
    // polygon at that very point (`placedThere`), so that a rejoining agent is placed without a search.
    bool NearestPlacedPoint(Vec3 position, float reach, Vec3& nearest, unsigned int& polygon,
                            bool& placedThere);
    // Where the crowd places an agent added at `position`: its polygon (0 when none is near) and point.
    void Placement(const float* position, const dtQueryFilter& filter, unsigned int& polygon,
                   float* placed) const;
    // The polygon a search round `position` finds nearest when `position` lies over it within climbing
    // height: then nothing is nearer, so it is the answer of every wider search too. False otherwise.
    // `firstMeasured`: no polygon before the answer was measured against the point and turned down.
    bool PolygonUnder(const float* position, const dtQueryFilter& filter, unsigned int& polygon, float* found,
                      bool* firstMeasured = nullptr) const;
    // Moves every agent into a crowd twice the size (each joins afresh where it stands, for its destination).
    bool GrowCrowd();

    std::future<NavMeshPtr> build_;
    const NavMeshSurface* buildSurface_ = nullptr;
    NavMeshPtr mesh_;
    const NavMeshSurface* surface_ = nullptr;
    using QueryPtr = std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)>;
    QueryPtr query_;
    // The step's thread gathers walls with a query of its own: a query keeps its search nodes in itself.
    QueryPtr stepQuery_;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
    NavPolygonGrid polygonGrid_;
    std::vector<NavAgent*> agents_;
    int capacity_ = kFirstCapacity;
    unsigned int frame_ = 0;  // crowd updates so far, for the agents' turns
    float stepDelta_ = 0.0f;  // of the crowd update under way
    // One for each agent readied for the step under way, in the agents' order; thrown away when the crowd grows.
    std::vector<NavAgent::StepShare> shares_;
    // An agent settled so far changed its radius in the crowd: the avoidance checks the step made for the agents
    // after it may have seen the old one.
    bool radiusChangedInSettle_ = false;
    StepThread stepThread_;
    std::vector<NavAgent*> owing_;
};

}  // namespace gy
