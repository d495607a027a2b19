/*
 * Checks how an area swaps its locked object for the unlocked one. Raising the trigger's
 * OnUnlocked plays the change over time, whereas Spawn() shows the end state at once.
 */
#include "progression/areas/UnlockableArea.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "progression/areas/UnlockableTrigger.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

class UnlockableAreaTest : public test::EngineTest {
protected:
    UnlockableAreaTest() {
        trigger = GameObject::Create("Pad")->AddComponent<UnlockableTrigger>();
        area = GameObject::Create("Area")->AddComponent<UnlockableArea>();
        area->unlockableTrigger = trigger;
        area->lockedObject = GameObject::Create("Locked", &area->transform());
        area->unlockedObject = GameObject::Create("Unlocked", &area->transform());
        area->unlockedObject->SetActive(false);
        // The fields are set before this frame, so the components start with their references in
        // place.
        Frames(1);
    }
    UnlockableTrigger* trigger = nullptr;
    UnlockableArea* area = nullptr;
};

TEST_F(UnlockableAreaTest, OnUnlockTheLockedObjectShrinksAwayWhileTheUnlockedOneGrowsIn) {
    trigger->OnUnlocked.Raise();
    Frames(1);
    EXPECT_TRUE(area->unlockedObject->activeSelf());
    EXPECT_LT(area->unlockedObject->transform().localScale().x, 0.5f) << "grows from nothing";
    // The two scalings end at different times: by now the locked object is at 0 but still active,
    // and it is switched off once the other has reached full size.
    Advance(0.35f);
    EXPECT_FLOAT_EQ(area->lockedObject->transform().localScale().x, 0.0f);
    EXPECT_TRUE(area->lockedObject->activeSelf()) << "hidden once the new one has grown";
    Advance(0.25f);
    EXPECT_FLOAT_EQ(area->unlockedObject->transform().localScale().x, 1.0f);
    EXPECT_FALSE(area->lockedObject->activeSelf());
}

TEST_F(UnlockableAreaTest, SpawnShowsTheUnlockedStateAtOnceAndOutlivesItsPad) {
    // No frame passes between this call and the checks, so the change cannot depend on an
    // animation.
    area->Spawn();
    EXPECT_FALSE(area->lockedObject->activeSelf());
    EXPECT_TRUE(area->unlockedObject->activeSelf());
    Destroy(&trigger->gameObject());
    Frames(1);
    Destroy(&area->gameObject());  // lets go of the pad it no longer has
    Frames(1);
}

}  // namespace
}  // namespace gy
