/*
 * Checks how the tutorial manager reads saved progress, picks the sequence to start and moves on
 * when one completes, and that the second area's marker shows only until it is touched. Progress
 * lives in PlayerPrefs under "sequence" plus the index, so a test writes keys first, then builds a
 * manager and runs frames to let it start. What the manager did is read back from its sequence
 * flags, the saved keys and the captured log. Cases that loop within one test clear the saved keys
 * themselves, because the fixture empties them just once per test.
 */
#include "tutorial/FTUEManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "tutorial/Area2FTUE.h"
#include "tutorial/Target.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

// A manager with the three sequences listed and the scene objects they address, in a bare scene.
class FTUEManagerTest : public test::EngineTest {
protected:
    // The children are empty objects that share one name, so they can be told apart only by their
    // order under the parent.
    GameObject* WithChildren(const std::string& name, int children) {
        GameObject* object = GameObject::Create(name);
        for (int i = 0; i < children; ++i) GameObject::Create(name + " child", &object->transform());
        return object;
    }
    // Made inactive, with its Target and four children already in place, so an indicator that
    // shows later was switched on by the code under test.
    GameObject* Indicator(const std::string& name) {
        GameObject* object = WithChildren(name, 4);
        object->AddComponent<Target>();
        object->SetActive(false);
        return object;
    }
    // Only wires the manager up: the sequences start in the frames run afterwards, which leaves a
    // test room to change the lists first.
    FTUEManager* Build() {
        auto* manager = GameObject::Create("FTUEManager")->AddComponent<FTUEManager>();
        // Six entries, addressed by position. "line" has nine children and "o2" has one; the
        // others have none.
        manager->toBeOpenedObjects = {WithChildren("line", 9), WithChildren("o1", 0), WithChildren("o2", 1),
                                      WithChildren("o3", 0),   WithChildren("o4", 0), WithChildren("o5", 0)};
        manager->ftueSequences.resize(3);
        // Each of the eleven fields gets an indicator of its own, so switching one on or off
        // leaves the other ten as they were.
        for (GameObject** slot : {&manager->indicatorTarget001, &manager->indicatorTarget001_A,
                                  &manager->indicatorTarget001_B, &manager->indicatorTarget002,
                                  &manager->indicatorTarget003, &manager->indicatorTarget004,
                                  &manager->indicatorTarget005, &manager->indicatorTarget006,
                                  &manager->indicatorTarget007, &manager->indicatorTarget008,
                                  &manager->indicatorTarget009}) {
            *slot = Indicator("target");
        }
        return manager;
    }
};

TEST_F(FTUEManagerTest, ASequenceCountsAsCompletedOnlyWhenItsKeyExistsAndIsNotZero) {
    struct Case {
        std::vector<std::pair<int, int>> saved;  // index, value
        int lastCompleted;
        bool all;
    };
    // The highest finished index decides, and gaps below it do not count against it: key 2 alone
    // gives 2 and "all done", while key 1 alone gives 1 and leaves sequence 2 to do.
    const Case cases[] = {
        {{}, -1, false},
        {{{0, 0}}, -1, false},
        {{{0, 1}}, 0, false},
        {{{0, 7}, {1, -1}}, 1, false},  // any value but zero
        {{{1, 1}}, 1, false},           // the first key missing: the tutorial goes on after the second
        {{{0, 1}, {1, 1}, {2, 1}}, 2, true},
        {{{2, 1}}, 2, true},
    };
    for (const Case& c : cases) {
        PlayerPrefs::DeleteAll();
        for (const auto& [index, value] : c.saved) PlayerPrefs::SetInt("sequence" + std::to_string(index), value);
        // A plain local object, attached to nothing in the scene, is enough here because the check
        // is called directly and no frame runs.
        FTUEManager manager;
        manager.ftueSequences.resize(3);
        EXPECT_EQ(manager.CheckAllSequenceProgress(), c.all);
        EXPECT_EQ(manager.lastCompletedSequenceIndex, c.lastCompleted);
    }
}

TEST_F(FTUEManagerTest, StartsAtTheFirstUnfinishedSequenceAndRunsNoneWhenAllAreDone) {
    struct Case {
        std::vector<int> done;
        std::string started;  // the log line, or empty
    };
    const Case cases[] = {{{}, "Sequence 0 started"},
                          {{0}, "Sequence 1 started"},
                          {{1}, "Sequence 2 started"},
                          {{0, 1, 2}, ""}};
    for (const Case& c : cases) {
        PlayerPrefs::DeleteAll();
        for (int index : c.done) FTUEManager::SetFTUEProgress(index, 1);
        // The capture has to exist before the manager is built and run, or the start line would be
        // missed.
        LogCapture log;
        FTUEManager* manager = Build();
        Frames(2);
        EXPECT_EQ(log.Count("started"), c.started.empty() ? 0 : 1);
        if (!c.started.empty()) EXPECT_TRUE(log.Contains("FTUEManager-> " + c.started));
        // The frame after Destroy lets the old manager go before the next case builds its own; two
        // live managers could both log a start and upset the count of one.
        Destroy(&manager->gameObject());
        Frames(1);
    }
}

TEST_F(FTUEManagerTest, CompletingASequenceSavesItAndStartsTheNextAtOnce) {
    FTUEManager* manager = Build();
    Frames(2);
    ASSERT_TRUE(manager->ftueSequences[0].isStarted);
    LogCapture log;
    // No frame runs between raising the event and the checks, so saving, marking as completed and
    // starting sequence 1 must all happen inside this call.
    manager->OnSequenceCompleted.Raise(0);
    EXPECT_EQ(PlayerPrefs::GetInt("sequence0"), 1);
    EXPECT_TRUE(manager->ftueSequences[0].isCompleted);
    EXPECT_TRUE(log.Contains("FTUEManager-> Sequence 0 completed. Progress saved."));
    EXPECT_TRUE(log.Contains("FTUEManager-> Sequence 1 started"));
    EXPECT_TRUE(manager->ftueSequences[1].isStarted);
}

TEST_F(FTUEManagerTest, AMissingSceneObjectStopsTheTutorialWithALineInsteadOfACrash) {
    FTUEManager* manager = Build();
    // Drops the last two of the six objects before the first frame, so the manager meets the short
    // list when it tries to start.
    manager->toBeOpenedObjects.resize(4);
    LogCapture log;
    Frames(2);
    EXPECT_TRUE(log.Contains("the tutorial stops"));
    EXPECT_FALSE(manager->ftueSequences[0].isStarted);
}

TEST_F(FTUEManagerTest, TheSecondAreaMarkerIsTouchedOnceForGood) {
    // The trigger collider is added before the Area2FTUE component, so the collider is already
    // there when that component wakes.
    auto makeMarker = [] {
        GameObject* marker = GameObject::Create("Area2FTUE");
        auto* area = marker->AddComponent<BoxCollider>();
        area->SetTrigger(true);
        marker->AddComponent<Area2FTUE>();
        return marker;
    };
    GameObject* marker = makeMarker();
    Frames(1);
    ASSERT_TRUE(marker->activeSelf());
    GameObject* visitor = GameObject::Create("Forklift");
    // The handler is called by hand, so the test depends on neither the physics step nor the two
    // objects' positions.
    marker->GetComponent<Area2FTUE>()->OnTriggerEnter(*visitor->AddComponent<BoxCollider>());
    EXPECT_EQ(PlayerPrefs::GetInt("AREA2FTUE"), 1);
    EXPECT_FALSE(marker->activeSelf());
    // The saved 1 outlives the first marker. The second is inactive as soon as it has been built,
    // with no frame run in between.
    EXPECT_FALSE(makeMarker()->activeSelf()) << "the next launch's marker goes away as it wakes";
}

}  // namespace
}  // namespace gy
