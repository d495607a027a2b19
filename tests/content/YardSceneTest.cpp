#include <gtest/gtest.h>

#include <vector>

#include "carrying/IdleGameSwitcher.h"
#include "carrying/Player.h"
#include "carrying/PlayerInsideTrigger.h"
#include "carrying/ResourceContainer.h"
#include "carrying/ResourceItem.h"
#include "content/Game.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

// The yard as the app opens it: the player drives up the yard into the pile of parked cars and collects
// them until the stack is full.
class YardSceneTest : public test::EngineTest {
protected:
    YardSceneTest() {
        RegisterGame(engine());
        engine().sceneManager().LoadScene("YardScene");
        Frames(2);
    }
    template <typename T>
    std::vector<T*> All() {
        std::vector<T*> found;
        engine().FindObjectsOfType(found);
        return found;
    }
};

TEST_F(YardSceneTest, PlayerDrivesIntoTheParkedCarsAndCollectsThem) {
    Player* player = Player::Instance();
    ASSERT_NE(player, nullptr);
    ResourceContainer* stack = player->IdleGame()->Container();
    EXPECT_EQ(All<PlayerInsideTrigger>().size(), 2u);
    int parked = 0;
    for (ResourceItem* item : All<ResourceItem>()) parked += item->IsInPark() ? 1 : 0;
    EXPECT_EQ(parked, 8);

    // From the start, up the yard past the divider's end, then right into the pile.
    Input::InjectKey(Key::W, true);
    Advance(3.0f);
    Input::InjectKey(Key::D, true);
    Advance(3.0f);
    Input::InjectKey(Key::W, false);
    Input::InjectKey(Key::D, false);
    Advance(1.0f);

    EXPECT_GT(stack->BoxCount(), 0);
    EXPECT_EQ(stack->GetCarCount(), stack->BoxCount()) << "everything carried is a collected car";
    EXPECT_GT(player->transform().position().z, -12.0f);
}

}  // namespace
}  // namespace gy
