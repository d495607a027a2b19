#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Quat.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace gy::test {
namespace {

float GroundDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A 20 × 20 floor round the origin, with whatever walls a test puts on it.
class NavTest : public EngineTest {
protected:
    static BoxCollider* Wall(Vec3 position, Vec3 size) {
        GameObject* go = GameObject::Create("Wall");
        go->transform().SetPosition(position);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    static NavMeshSurface* Floor() { return GameObject::Create("Floor")->AddComponent<NavMeshSurface>(); }
    static NavAgent* Agent(const std::string& name, Vec3 position, float speed = 3.5f) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        auto* agent = go->AddComponent<NavAgent>();
        agent->speed = speed;
        return agent;
    }
    // Frames until every agent is within `near` of its destination, or `seconds` ran out; calls `each` per
    // frame.
    template <typename Each>
    bool RunUntilArrived(std::initializer_list<NavAgent*> agents, float seconds, float near, Each each) {
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            each();
            if (std::all_of(agents.begin(), agents.end(), [&](NavAgent* a) {
                    return GroundDistance(a->transform().position(), a->destination()) < near;
                })) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(NavTest, AgentsReachTheirTargetsAroundAnObstacle) {
    Wall({0, 0, 0}, {1, 2, 12});
    Floor();
    // Agents made with the floor join the crowd as soon as the mesh is built.
    NavAgent* east = Agent("East", {-5, 0, 0});
    NavAgent* west = Agent("West", {5, 0, 1});
    east->SetDestination({5, 0, 0});
    west->SetDestination({-5, 0, 1});
    bool enteredWall = false;
    float widest = 0.0f;
    const bool arrived = RunUntilArrived({east, west}, 15.0f, 0.11f, [&] {
        for (NavAgent* a : {east, west}) {
            const Vec3 p = a->transform().position();
            enteredWall |= std::fabs(p.x) < 0.5f && std::fabs(p.z) < 6.0f;
            widest = std::max(widest, std::fabs(p.z));
        }
    });
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(enteredWall);
    EXPECT_GT(widest, 6.0f);  // they went round the end of the wall
    EXPECT_TRUE(east->isOnNavMesh());
}

TEST_F(NavTest, AgentsMeetingHeadOnPassEachOther) {
    Floor();
    NavAgent* a = Agent("A", {-6, 0, 0});
    NavAgent* b = Agent("B", {6, 0, 0});
    a->SetDestination({6, 0, 0});
    b->SetDestination({-6, 0, 0});
    float closest = 100.0f;
    EXPECT_TRUE(RunUntilArrived({a, b}, 15.0f, 0.2f, [&] {
        closest = std::min(closest, GroundDistance(a->transform().position(), b->transform().position()));
    }));
    EXPECT_GT(closest, 0.8f);  // two radii of 0.5, give or take the crowd's slack
}

// Avoidance switches on only for a collision coming: courses that meet from the side or from behind must
// still be seen coming, not only head on.
TEST_F(NavTest, AgentsOnMeetingCoursesKeepApart) {
    struct Case {
        const char* name;
        Vec3 fromA, toA, fromB, toB;
        float speedB;
    };
    const Case cases[] = {
        {"crossing at right angles", {-6, 0, 0}, {6, 0, 0}, {0, 0, -6}, {0, 0, 6}, 3.5f},
        {"overtaking a slower one in its lane", {-8, 0, 0}, {8, 0, 0}, {-5, 0, 0}, {6, 0, 0}, 1.0f},
    };
    Floor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavAgent* a = Agent("A", c.fromA);
        NavAgent* b = Agent("B", c.fromB, c.speedB);
        a->SetDestination(c.toA);
        b->SetDestination(c.toB);
        float closest = 100.0f;
        EXPECT_TRUE(RunUntilArrived({a, b}, 20.0f, 0.2f, [&] {
            closest = std::min(closest, GroundDistance(a->transform().position(), b->transform().position()));
        }));
        EXPECT_GT(closest, 0.8f);
        Destroy(&a->gameObject());
        Destroy(&b->gameObject());
        Frames(1);
    }
}

TEST_F(NavTest, AHundredAgentsCrossingTheFloorAllArriveWithoutPassingThroughEachOther) {
    Floor()->size = {30, 0, 30};
    // Two blocks of 50 face each other across the floor, and every agent heads for its mirror image, so the
    // blocks meet head on in the middle and pass through each other's lanes.
    std::vector<NavAgent*> agents;
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 10; ++row) {
            const float x = 13.5f - 1.5f * static_cast<float>(column),
                        z = -12.0f + 2.6f * static_cast<float>(row);
            for (float side : {-1.0f, 1.0f}) {
                NavAgent* agent = Agent("Worker", {side * x, 0, z});
                agent->SetDestination({-side * x, 0, z});
                agents.push_back(agent);
            }
        }
    }
    float closest = 100.0f;
    bool arrived = false;
    for (int frame = 0; frame < 60 * 40 && !arrived; ++frame) {
        Frames(1);
        arrived = true;
        for (std::size_t i = 0; i < agents.size(); ++i) {
            const Vec3 p = agents[i]->transform().position();
            arrived &= GroundDistance(p, agents[i]->destination()) < 0.3f;
            for (std::size_t j = i + 1; j < agents.size(); ++j) {
                closest = std::min(closest, GroundDistance(p, agents[j]->transform().position()));
            }
        }
    }
    EXPECT_TRUE(arrived);
    EXPECT_GT(closest, 0.6f) << "bodies of radius 0.5 may press together in the crush, never pass through";
}

TEST_F(NavTest, AnUnreachableDestinationEndsAtTheNearestReachablePoint) {
    struct Case {
        const char* name;
        Vec3 destination;
        const char* logged;
        float expectedX;  // where on the way east the agent ends
    };
    // A solid block at x 4 … 6, and a closed pen at x 6.5 … 9.5 (walls 0.5 thick) that no path enters.
    Wall({5, 0, -5}, {2, 2, 2});
    for (float z : {-3.0f, 3.0f}) Wall({8, 0, z}, {3.5f, 2, 0.5f});
    for (float x : {6.5f, 9.5f}) Wall({x, 0, 0}, {0.5f, 2, 6.5f});
    Floor();
    const Case cases[] = {
        {"inside a solid block", {5, 0, -5}, "off the navigation mesh", 3.5f},
        {"beyond the floor", {30, 0, -5}, "off the navigation mesh", 9.5f},
        {"inside a closed pen", {8, 0, 0}, "cannot be reached", 5.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        NavAgent* agent = Agent("Worker", {-5, 0, c.destination.z});
        agent->SetDestination(c.destination);
        Advance(12.0f);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_NEAR(agent->transform().position().x, c.expectedX, 0.35f);
        EXPECT_LT(agent->velocity().magnitude(), 0.1f);
        Destroy(&agent->gameObject());
        Frames(1);
    }
}

TEST_F(NavTest, StoppedAgentsHoldAndStoppingDistanceStopsShort) {
    Floor();
    NavAgent* agent = Agent("Forklift", {-5, 0, 0}, 2.0f);
    agent->SetDestination({5, 0, 0});
    Advance(1.0f);
    const float before = agent->remainingDistance();
    EXPECT_NEAR(before, 8.0f, 0.5f);
    EXPECT_TRUE(agent->hasPath());

    agent->isStopped = true;
    Advance(0.5f);  // braking
    const Vec3 held = agent->transform().position();
    Advance(1.0f);
    EXPECT_LT(GroundDistance(agent->transform().position(), held), 0.01f);

    agent->isStopped = false;
    agent->stoppingDistance = 2.0f;
    agent->speed = 4.0f;
    Advance(5.0f);
    EXPECT_NEAR(agent->transform().position().x, 3.0f, 0.3f);
    EXPECT_LE(agent->remainingDistance(), 2.05f);
}

TEST_F(NavTest, MovingTheTransformByCodeTeleportsTheAgent) {
    Floor();
    NavAgent* agent = Agent("Forklift", {-5, 0, 0});
    Frames(2);
    agent->transform().SetPosition({0, 0, 7});
    agent->SetDestination({5, 0, 7});
    Advance(1.0f);
    EXPECT_NEAR(agent->transform().rotation().eulerAngles().y, 90.0f,
                5.0f);  // turned to face east, where it goes
    Advance(2.0f);
    EXPECT_LT(GroundDistance(agent->transform().position(), {5, 0, 7}), 0.11f);
}

// Points on the mesh are answered by a search of the point alone; that answer must be the one the wide
// search gives, polygon and point, on polygons' shared edges, beside obstacles and off the floor alike.
TEST_F(NavTest, TheNearestMeshPointIsTheOneTheWideSearchFinds) {
    Wall({2, 0, 1}, {3, 2, 1});
    Wall({-4, 0, -3}, {1, 2, 5});
    Floor();
    Frames(1);
    NavWorld& nav = Engine::Current().System<NavWorld>();
    const dtNavMeshQuery& query = *nav.crowd().getNavMeshQuery();
    constexpr float kReach = 2.0f;
    int onMesh = 0;
    for (float x = -11.0f; x <= 11.0f; x += 0.25f) {
        for (float z = -11.0f; z <= 11.0f; z += 0.25f) {
            for (float y : {0.0f, 0.35f, 1.0f}) {
                SCOPED_TRACE(testing::Message() << "at (" << x << ", " << y << ", " << z << ")");
                const float centre[3] = {x, y, z}, wide[3] = {kReach, kReach + 2.0f, kReach};
                float expected[3];
                dtPolyRef expectedPolygon = 0;
                query.findNearestPoly(centre, wide, nav.crowd().getFilter(0), &expectedPolygon, expected);
                Vec3 found;
                unsigned int polygon = 0;
                const bool near = nav.NearestPoint({x, y, z}, kReach, found, polygon);
                ASSERT_EQ(near, expectedPolygon != 0);
                if (!near) continue;
                ASSERT_EQ(polygon, expectedPolygon);
                ASSERT_EQ(found, (Vec3{expected[0], expected[1], expected[2]}));
                onMesh += found.x == x && found.z == z;
            }
        }
    }
    EXPECT_GT(onMesh, 1000);  // most points were answered by the point alone
}

// A warped agent keeps its crowd slot and is placed without the crowd's own search: it must stand where the
// crowd would have put it, on the same polygon, had it been taken out and added again there.
TEST_F(NavTest, AWarpedAgentStandsWhereTheCrowdWouldHaveAddedIt) {
    Wall({2, 0, 1}, {3, 2, 1});
    Floor();
    NavAgent* agent = Agent("Vehicle", {0, 0, -5}, 0.0f);
    Frames(1);
    NavWorld& nav = Engine::Current().System<NavWorld>();
    ASSERT_TRUE(
        nav.hasMesh());  // asked for, the mesh is taken; the agent, sent nowhere, joins at the next update
    Frames(1);
    dtCrowd& crowd = nav.crowd();
    const int slot = [&] {
        for (int i = 0; i < crowd.getAgentCount(); ++i) {
            if (crowd.getAgent(i)->active) return i;
        }
        return -1;
    }();
    ASSERT_GE(slot, 0);
    int placed = 0;
    for (float x = -10.5f; x <= 10.5f; x += 0.35f) {
        for (float z = -10.5f; z <= 10.5f; z += 0.35f) {
            SCOPED_TRACE(testing::Message() << "at (" << x << ", " << z << ")");
            agent->Warp({x, 0.2f, z});
            if (!agent->isOnNavMesh()) continue;
            const dtCrowdAgent& warped = *crowd.getAgent(slot);
            ASSERT_TRUE(warped.active);
            Vec3 start;
            unsigned int polygon = 0;
            ASSERT_TRUE(nav.NearestPoint({x, 0.2f, z}, 2.0f, start, polygon));
            const float at[3] = {start.x, start.y, start.z};
            const int added = crowd.addAgent(at, &warped.params);
            ASSERT_GE(added, 0);
            const dtCrowdAgent& fresh = *crowd.getAgent(added);
            EXPECT_EQ(warped.corridor.getFirstPoly(), fresh.corridor.getFirstPoly());
            EXPECT_EQ(Vec3(warped.npos[0], warped.npos[1], warped.npos[2]),
                      Vec3(fresh.npos[0], fresh.npos[1], fresh.npos[2]));
            EXPECT_EQ(warped.state, fresh.state);
            crowd.removeAgent(added);
            ++placed;
        }
    }
    EXPECT_GT(placed, 2000);
}

// Walls are gathered only for agents about to avoid, and then as the crowd would have gathered them: on every
// update in which an agent avoided, it steered by just the walls a crowd left to itself holds, followed here
// step by step as the crowd keeps them (afresh with each new path, again a quarter of the collision reach
// on).
TEST_F(NavTest, AvoidingAgentsSteerByTheWallsTheCrowdWouldHaveGathered) {
    for (float z : {-1.75f, 1.75f}) Wall({0, 0, z}, {14, 2, 0.5f});  // a corridor three metres wide
    Floor();
    struct Trip {
        NavAgent* agent;
        Vec3 there, back;
    };
    const Trip trips[] = {
        {Agent("A", {-8, 0, 0}), {8, 0, 0.4f}, {-8, 0, 0}},
        {Agent("B", {8, 0, 0}), {-8, 0, -0.4f}, {8, 0, 0}},
        {Agent("C", {-9, 0, 3}), {8, 0, -0.6f}, {-9, 0, 3}},
    };
    Frames(1);  // the floor starts its build
    dtCrowd& crowd = Engine::Current().System<NavWorld>().crowd();
    Frames(1);  // the agents join, standing; their first paths make the crowd gather their walls afresh
    for (const Trip& trip : trips) trip.agent->SetDestination(trip.there);
    // The crowd works out a frame's moves beside the rest of the frame: asking for it waits for them.
    const auto settle = [] { Engine::Current().System<NavWorld>().crowd(); };
    const std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query(dtAllocNavMeshQuery(),
                                                                           dtFreeNavMeshQuery);
    ASSERT_TRUE(dtStatusSucceed(query->init(crowd.getNavMeshQuery()->getAttachedNavMesh(), 512)));
    std::vector<dtLocalBoundary> followed(static_cast<std::size_t>(crowd.getAgentCount()));

    int compared = 0;
    for (int frame = 0; frame < 60 * 14; ++frame) {
        for (const Trip& trip : trips) {
            const Vec3 goal = trip.agent->destination() == trip.there ? trip.there : trip.back;
            if (GroundDistance(trip.agent->transform().position(), goal) < 0.2f) {
                trip.agent->SetDestination(goal == trip.there ? trip.back : trip.there);
            }
        }
        settle();
        struct Before {
            bool active;
            unsigned char state, targetState, flags;
            float npos[3];
            dtPolyRef polygon;
        };
        std::vector<Before> before;
        for (int i = 0; i < crowd.getAgentCount(); ++i) {
            const dtCrowdAgent& a = *crowd.getAgent(i);
            before.push_back({a.active != 0,
                              a.state,
                              a.targetState,
                              a.params.updateFlags,
                              {a.npos[0], a.npos[1], a.npos[2]},
                              a.corridor.getFirstPoly()});
        }
        Frames(1);
        settle();
        for (int i = 0; i < crowd.getAgentCount(); ++i) {
            const dtCrowdAgent& a = *crowd.getAgent(i);
            if (!a.active) continue;
            const Before& b = before[static_cast<std::size_t>(i)];
            dtLocalBoundary& walls = followed[static_cast<std::size_t>(i)];
            ASSERT_TRUE(b.active);
            const bool planned = b.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                                 ((b.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                                   b.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH) &&
                                  a.targetState == DT_CROWDAGENT_TARGET_VALID);
            if (planned) walls.reset();
            if (b.state != DT_CROWDAGENT_STATE_WALKING) continue;
            if (dtVdist2DSqr(b.npos, walls.getCenter()) > dtSqr(a.params.collisionQueryRange * 0.25f)) {
                walls.update(b.polygon, b.npos, a.params.collisionQueryRange, query.get(),
                             crowd.getFilter(0));
            }
            if (!(b.flags & DT_CROWD_OBSTACLE_AVOIDANCE)) continue;
            SCOPED_TRACE(testing::Message() << "agent " << i << ", frame " << frame);
            ++compared;
            ASSERT_EQ(a.boundary.getSegmentCount(), walls.getSegmentCount());
            for (int j = 0; j < 3; ++j) ASSERT_EQ(a.boundary.getCenter()[j], walls.getCenter()[j]);
            for (int s = 0; s < walls.getSegmentCount(); ++s) {
                for (int j = 0; j < 6; ++j) ASSERT_EQ(a.boundary.getSegment(s)[j], walls.getSegment(s)[j]);
            }
        }
    }
    EXPECT_GT(compared, 200) << "the agents met and avoided each other between the walls";
}

// A fresh mesh sends every agent back to join the crowd from rest; a rebuild with nothing changed must not,
// and one after a wall went must open the way where it stood.
TEST_F(NavTest, RebuildingAfterAWallGoesOpensTheWayAndWithNothingChangedKeepsTheCrowdMoving) {
    BoxCollider* wall = Wall({0, 0, 0}, {1, 2, 20});  // splits the floor from edge to edge
    NavMeshSurface* floor = Floor();
    NavAgent* agent = Agent("Forklift", {-5, 0, 0});
    agent->SetDestination({5, 0, 0});
    Advance(2.0f);
    EXPECT_LT(agent->velocity().magnitude(), 0.1f) << "no way round the wall yet";

    Destroy(&wall->gameObject());
    Frames(1);
    floor->Rebuild();
    Advance(0.5f);
    const float cruising = agent->velocity().magnitude();
    EXPECT_GT(cruising, 1.0f);
    floor->Rebuild();
    Frames(1);
    EXPECT_GT(agent->velocity().magnitude(), cruising * 0.9f);
    Advance(4.0f);
    EXPECT_LT(GroundDistance(agent->transform().position(), {5, 0, 0}), 0.11f);
}

TEST_F(NavTest, WithoutAMeshAgentsWaitAndKeepTheirDestination) {
    NavAgent* agent = Agent("Early", {0, 0, 0});
    agent->SetDestination({4, 0, 0});
    Advance(0.5f);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_EQ(agent->transform().position(), Vec3::zero());
    Floor();
    Advance(3.0f);
    EXPECT_LT(GroundDistance(agent->transform().position(), {4, 0, 0}), 0.11f);
}

TEST_F(NavTest, TheFirstMeshIsTakenWhenAnAgentIsFirstSentSomewhere) {
    Wall({2, 0, 1}, {3, 2, 1});
    Floor();
    NavAgent* waiting = Agent("Waiting", {-4, 0, -4}, 0.0f);
    NavAgent* sent = Agent("Sent", {-4, 0, 4});
    // However soon the build is done, nothing takes the mesh while no agent has anywhere to go.
    Advance(1.0f);
    EXPECT_FALSE(waiting->isOnNavMesh());
    EXPECT_FALSE(sent->isOnNavMesh());
    sent->SetDestination({5, 0, 4});
    Frames(1);
    EXPECT_TRUE(waiting->isOnNavMesh());
    EXPECT_TRUE(sent->isOnNavMesh());
    EXPECT_TRUE(RunUntilArrived({sent}, 5.0f, 0.2f, [] {}));
}

}  // namespace
// Where two agents stand frame by frame as they are sent back and forth past each other round a wall, each
// sent on either while the crowd still works out a frame's moves or only once they are in.
std::vector<Vec3> Trail(bool sendWhileTheCrowdIsBusy) {
    Engine engine(Engine::Options{42});
    PlayerPrefs::Use(nullptr);
    GameObject* wall = GameObject::Create("Wall");
    wall->AddComponent<BoxCollider>()->SetSize({1, 2, 6});
    GameObject::Create("Floor")->AddComponent<NavMeshSurface>();
    std::vector<NavAgent*> agents;
    for (const Vec3 at : {Vec3{-5, 0, 0.5f}, Vec3{5, 0, -0.5f}}) {
        GameObject* go = GameObject::Create("Worker");
        go->transform().SetPosition(at);
        agents.push_back(go->AddComponent<NavAgent>());
        agents.back()->stoppingDistance = 0.5f;  // so that how each frame's moves end matters
    }
    NavWorld& nav = engine.System<NavWorld>();
    for (NavAgent* agent : agents) agent->SetDestination(agent->transform().position());
    std::vector<Vec3> trail;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        engine.Frame();
        // Sent on at odd moments: some while under way, some just as they stop short of where they were going.
        const bool sendNow = frame % 37 == 10;
        if (sendNow && !sendWhileTheCrowdIsBusy) nav.crowd();
        if (sendNow) {
            for (std::size_t i = 0; i < agents.size(); ++i) {
                EXPECT_EQ(nav.crowdBusy(), sendWhileTheCrowdIsBusy);
                const float side = ((frame / 37 + static_cast<int>(i)) % 3 == 0) ? 5.0f : -5.0f;
                EXPECT_TRUE(agents[i]->SetDestination({side, 0, 0}));
                EXPECT_EQ(agents[i]->destination(), Vec3(side, 0, 0));
            }
        }
        nav.crowd();  // where the agents stand as the next Update sees them
        for (NavAgent* agent : agents) trail.push_back(agent->transform().position());
    }
    return trail;
}

// The crowd's moves are worked out beside the frame; game code that sends an agent on meanwhile must not make
// a run depend on how the threads are timed, nor on whether it asked before or after the moves were in.
TEST(NavCrowdStep, AnAgentSentOnWhileTheCrowdIsBusyGoesAsIfSentJustAfterItsMoves) {
    const std::vector<Vec3> busy = Trail(true);
    const std::vector<Vec3> settled = Trail(false);
    ASSERT_EQ(busy.size(), settled.size());
    EXPECT_NE(busy.front(), busy.back()) << "the agents walked";
    for (std::size_t i = 0; i < busy.size(); ++i) ASSERT_EQ(busy[i], settled[i]) << "position " << i;
}

// The crowd's thread works out each agent's turn beside its moves, from the rotation it had as they began; code
// that turns the agent, changes how fast it turns or whether it turns at all while the crowd is busy must see
// the agent turn on from where it was put, as it would were the turn worked out only once the moves are in.
TEST(NavCrowdStep, AnAgentTurnedByCodeWhileTheCrowdIsBusyTurnsOnFromWhereItWasPut) {
    Engine engine(Engine::Options{42});
    PlayerPrefs::Use(nullptr);
    GameObject::Create("Floor")->AddComponent<NavMeshSurface>();
    GameObject* go = GameObject::Create("Worker");
    go->transform().SetPosition({-6, 0, -6});
    NavAgent* agent = go->AddComponent<NavAgent>();
    NavWorld& nav = engine.System<NavWorld>();
    int turnedFrames = 0;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        if (frame % 90 == 0) agent->SetDestination(frame % 180 == 0 ? Vec3{6, 0, 6} : Vec3{-6, 0, 6});
        engine.Frame();
        if (!nav.crowdBusy()) continue;
        if (frame % 5 == 1) go->transform().SetRotation(Quat::Euler(0.0f, static_cast<float>(frame * 23 % 360), 0.0f));
        if (frame % 7 == 3) agent->angularSpeed = frame % 2 ? 90.0f : 240.0f;
        if (frame % 11 == 4) agent->updateRotation = !agent->updateRotation;
        const Quat put = go->transform().rotation();
        nav.crowd();  // the moves are in
        const Vec3 moving = agent->velocity();
        Quat expected = put;
        if (agent->updateRotation && moving.sqrMagnitude() > 0.01f) {
            expected = Quat::RotateTowards(put, Quat::LookRotation(moving), agent->angularSpeed * Time::deltaTime());
            ++turnedFrames;
        }
        ASSERT_EQ(go->transform().rotation(), expected) << "frame " << frame;
    }
    EXPECT_GT(turnedFrames, 200) << "the agent walked and turned";
}

}  // namespace gy::test
