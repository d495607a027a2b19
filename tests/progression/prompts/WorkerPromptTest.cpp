#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/routine/Routine.h"
#include "progression/NPCSlaveUtilities.h"
#include "progression/prompts/NPCFactoryUpgradePrompt.h"
#include "progression/prompts/PromptScene.h"

namespace gy {
namespace {

// A worker factory whose new worker takes a second to walk out.
class WalkingOutFactory : public Component, public IWorkerFactory {
public:
    void SetSlaveSpeed(FactoryStage stage) override { speeds.push_back(stage); }
    // Returns at once and reports through the callback later, which leaves the panel in its
    // waiting state long enough to be examined.
    void SpawnWorker(std::function<void()> onSpawned) override {
        StartCoroutine(WalkOut(std::move(onSpawned)));
    }

    std::vector<FactoryStage> speeds;

private:
    // The callback is taken by value so that the coroutine holds its own copy. A reference would
    // point to a parameter of SpawnWorker that is gone after the wait.
    Routine WalkOut(std::function<void()> onSpawned) {
        co_await Wait{1.0f};
        onSpawned();
    }
};

class WorkerPromptTest : public test::PromptScene {
protected:
    NPCFactoryUpgradePrompt& Open() {
        factory = GameObject::Create("Forklift factory")->AddComponent<WalkingOutFactory>();
        NPCFactoryUpgradePrompt& prompt = *panels->npcFactoryUpgradePrompt;
        // Answers for one id and gives null for others. It is set before SetupPrompt and Open, so
        // that neither runs without it.
        prompt.findFactory = [this](const std::string& id) -> IWorkerFactory* {
            return id == "Workers1" ? factory : nullptr;
        };
        prompt.SetupPrompt("Workers1", 1);
        prompt.Open();
        Frames(1);
        return prompt;
    }

    WalkingOutFactory* factory = nullptr;
};

TEST_F(WorkerPromptTest, SpeedOpensWithTheFirstWorkerAndNothingIsSoldWhileItWalksOut) {
    Load();
    GameEconomy::AdjustPlayerMoney(80000);
    NPCFactoryUpgradePrompt& prompt = Open();
    EXPECT_FALSE(Usable(prompt.speed.moneyBtn)) << "no worker to speed up, whatever the money";
    EXPECT_FALSE(Usable(prompt.speed.adsBtn));
    ASSERT_TRUE(Usable(prompt.count.moneyBtn));

    Tap(*prompt.count.moneyBtn);
    EXPECT_EQ(NPCSlaveUtilities::GetNPCSlaveCountStage("Workers1"), FactoryStage::Stage1);
    EXPECT_EQ(analytics.Count("NPCUpgradeEvent_1_Count_Stage1_"), 1);
    // A change of money makes the buttons check their price again, and that check alone would open
    // them with this much in the purse. The pending worker has to win over it.
    GameEconomy::AdjustPlayerMoney(500);  // money moving while the worker walks out
    EXPECT_FALSE(Usable(prompt.count.moneyBtn));
    EXPECT_FALSE(Usable(prompt.count.adsBtn));
    EXPECT_FALSE(Usable(prompt.speed.moneyBtn));

    // Longer than the one-second walk, so the callback has run and both slots are open again.
    Advance(1.2f);
    EXPECT_TRUE(Usable(prompt.count.moneyBtn)) << "back once the worker is out";
    ASSERT_TRUE(Usable(prompt.speed.moneyBtn));
    Tap(*prompt.speed.moneyBtn);
    EXPECT_EQ(factory->speeds, std::vector<FactoryStage>{FactoryStage::Stage1});
    // 20000 from the scene + 80000 + 500 = 100500, less 1000 for the worker and 1000 for the speed
    // stage.
    EXPECT_EQ(GameEconomy::PlayerMoney(), 100500 - 1000 - 1000);
}

}  // namespace
}  // namespace gy
