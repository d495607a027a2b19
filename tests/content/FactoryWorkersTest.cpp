#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/FactoryArea.h"
#include "content/Game.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "progression/areas/UnlockableTrigger.h"
#include "support/EngineTest.h"
#include "workers/NPCFactory.h"
#include "workers/NPCManager.h"

namespace gy {
namespace {

class FactoryWorkersTest : public test::EngineTest {
protected:
    void SetUp() override {
        RegisterGame(engine());
        engine().sceneManager().LoadScene("GameScene1");
        Frames(2);
    }

    FactoryArea* AreaNumber(int levelId) {
        std::vector<FactoryArea*> areas;
        engine().FindObjectsOfType(areas, true);
        const auto found = std::find_if(areas.begin(), areas.end(), [&](auto* a) { return a->levelId == levelId; });
        return found != areas.end() ? *found : nullptr;
    }
};

TEST_F(FactoryWorkersTest, AForkliftHiredInAnAreaOpenedWhilePlayingDrivesOutOfIt) {
    // The workers' floor was built with the area walled off; the forklift starts behind where the wall was.
    FactoryArea* green = AreaNumber(2);
    ASSERT_NE(green, nullptr);
    ASSERT_NE(green->PendingTrigger(), nullptr);
    green->PendingTrigger()->UpdateUnlockableStatus(1.01f);
    Advance(2.0f);
    NPCFactory* forklifts = NPCManager::Instance()->GetFactoryRef("Forklifts2");
    ASSERT_NE(forklifts, nullptr);
    int trips = 0;
    forklifts->OnTripCompleted.Add([&trips](Forklift&) { ++trips; });
    forklifts->InstantiateSlave();
    // To the runner container and back to the green line, at the slowest speed.
    Advance(150.0f);
    EXPECT_GT(trips, 0);
}

}  // namespace
}  // namespace gy
