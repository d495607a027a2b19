/*
 * Tests how a line's speed and income stages reach its parts: the label, the path controller, the
 * belt and the machines. Stages arrive in three ways here, by direct setters, by changing the
 * factory's field and calling SetSettings, and from saved preferences when the line is built. The
 * remaining tests cover the manager's lookups and the upgrade point, which drives a recording
 * prompt through trigger events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConveyorLineFixture.h"
#include "carrying/PlayerInsideTrigger.h"
#include "frame/GameEconomy.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "progression/ConveyorBeltUtilities.h"
#include "ui/IAreaUpgradePrompt.h"

namespace gy {
namespace {

// Stands in for the line upgrade panel, which records what the line asked of it.
class RecordingPrompt : public IAreaUpgradePrompt {
public:
    // Setup is recorded as one entry with id and level, such as "blue/2", so a single comparison
    // of the list checks arguments and call order together.
    void SetupPrompt(const std::string& id, int levelId) override { calls.push_back(id + "/" + std::to_string(levelId)); }
    void Open() override { calls.emplace_back("open"); }
    void Close() override { calls.emplace_back("close"); }
    std::vector<std::string> calls;
};

using ConveyorMachineFactoryTest = test::ConveyorLineTest;

TEST_F(ConveyorMachineFactoryTest, LabelShowsTheSpeedOfEachStageAndTheStatsOnlyOnceUpgraded) {
    struct Case {
        ConveyorStage stage;
        const char* speed;
        bool statsShown;
    };
    const Case cases[] = {{ConveyorStage::Stage0, "1.0X SPEED", false},
                          {ConveyorStage::Stage1, "1.5X SPEED", true},
                          {ConveyorStage::Stage2, "2.0X SPEED", true},
                          {ConveyorStage::Stage3, "3.0X SPEED", true}};
    for (const Case& c : cases) {
        // A fresh line for each case, so no label state carries over from the stage before.
        test::TestLine line = BuildLine();
        line.factory->SetSpeed(c.stage);
        EXPECT_EQ(line.label->speedText->text, c.speed);
        EXPECT_EQ(line.label->stats->activeSelf(), c.statsShown) << c.speed;
        // The upgrade text and the stats are opposites: exactly one of them is shown at a stage.
        EXPECT_EQ(line.label->upgradeTexts->activeSelf(), !c.statsShown) << c.speed;
    }
}

TEST_F(ConveyorMachineFactoryTest, LabelRejectsAStageOutsideTheTableAndKeepsItsText) {
    test::TestLine line = BuildLine();
    LogCapture log;
    // Stages run from 0 to 3, so 4 is the first value past the table.
    line.label->SetSpeedStage(static_cast<ConveyorStage>(4));
    EXPECT_EQ(line.label->speedText->text, "1.0X SPEED");
    EXPECT_TRUE(log.Contains("speed stage 4"));
}

TEST_F(ConveyorMachineFactoryTest, IncomeLabelShowsBasePriceTimesThePilesOfTheAreasOwnRow) {
    struct Case {
        int levelId;
        ConveyorStage stage;
        int price;
    };
    // Expected price = base price of the level × piles for the stage. Level 2 at Stage1 gives 1000
    // × 3 = 3000; level 7 falls back to the level-5 values and gives 60000 × 3 = 180000.
    const Case cases[] = {
        {1, ConveyorStage::Stage0, 100 * 1},
        {2, ConveyorStage::Stage1, 1000 * 3},  // moneyBasePrice[1] × entry 1 of the level-2 row
        {5, ConveyorStage::Stage3, 60000 * 6},
        {0, ConveyorStage::Stage2, 60000 * 4},  // outside 1 … 4: the level-5 base and row
        {7, ConveyorStage::Stage1, 60000 * 3},
    };
    for (const Case& c : cases) {
        test::LineOptions options;
        options.levelId = c.levelId;
        test::TestLine line = BuildLine(options);
        line.factory->SetIncome(c.stage);
        EXPECT_EQ(line.factory->PricePerCar(), c.price) << "level " << c.levelId;
        EXPECT_EQ(line.label->incomeText->text, "$" + GameEconomy::GetMoneyText(c.price) + " PER CAR");
    }
}

TEST_F(ConveyorMachineFactoryTest, SpeedStageChangeTakesEffectAtOnceEverywhere) {
    test::LineOptions options;
    options.machines = {ProcessingMachineType::Press, ProcessingMachineType::Paint};
    test::TestLine line = BuildLine(options);
    // Lets the line run a frame at its first stage, so the checks below see a change on a running
    // line and not its initial setup.
    Frames(1);
    line.factory->speedStage = ConveyorStage::Stage3;  // as the upgrade panel does
    // Writing the field alone is not the whole change; this call hands the stage on to the parts.
    // No frame passes before the checks, so the effect has to be immediate.
    line.factory->SetSettings();
    EXPECT_FLOAT_EQ(line.controller->itemRequestTime, 0.25f);
    EXPECT_FLOAT_EQ(line.controller->speed, 4.0f);
    EXPECT_FLOAT_EQ(line.controller->conveyorSpeed, 1.4f);
    EXPECT_EQ(line.belt->Mat()->patternColor, line.belt->rampTextures[3]);
    for (ProcessMachine* machine : line.machines) EXPECT_FLOAT_EQ(machine->animationTime, 0.2f);
    EXPECT_EQ(line.label->speedText->text, "3.0X SPEED");
}

TEST_F(ConveyorMachineFactoryTest, ManagerRestoresTheSavedStagesWhenCreated) {
    // Saved before BuildLine, because the stages are restored while the line wakes. The key is the
    // line's id, which must match the default "blue" of LineOptions.
    ConveyorBeltUtilities::SetConveyorSpeedStage("blue", ConveyorStage::Stage2);
    ConveyorBeltUtilities::SetConveyorIncomeStage("blue", ConveyorStage::Stage1);
    test::LineOptions options;
    options.machines = {ProcessingMachineType::Wash};
    test::TestLine line = BuildLine(options);
    EXPECT_EQ(line.factory->speedStage, ConveyorStage::Stage2);
    EXPECT_EQ(line.factory->incomeStage, ConveyorStage::Stage1);
    EXPECT_FLOAT_EQ(line.controller->speed, 3.0f);
    EXPECT_FLOAT_EQ(line.machines[0]->animationTime, 0.2f);
    EXPECT_EQ(line.label->speedText->text, "2.0X SPEED");
    // Level 1 has base price 100 and Stage1 gives 2 piles in its row: 100 × 2 = 200. Level 2 has 3
    // piles at the same stage.
    EXPECT_EQ(line.label->incomeText->text, "$200 PER CAR");
}

TEST_F(ConveyorMachineFactoryTest, DamagedSavedStageReadsAsTheLastRealStage) {
    // Written straight to the preferences under the prefix plus line id, to store a number that is
    // no stage. The expected 4.0 and 0.25 are the values of Stage3.
    PlayerPrefs::SetInt("conveyor_speedblue", 9);
    test::TestLine line = BuildLine();
    EXPECT_FLOAT_EQ(line.controller->speed, 4.0f);
    EXPECT_FLOAT_EQ(line.controller->itemRequestTime, 0.25f);
}

TEST_F(ConveyorMachineFactoryTest, ManagerFindsLinesByIdColourAndMaterial) {
    test::TestLine line = BuildLine();
    ConveyorMachineManager& manager = *line.manager;
    EXPECT_EQ(ConveyorMachineManager::Instance(), &manager);
    EXPECT_EQ(manager.GetID(line.factory), "blue");
    EXPECT_EQ(manager.GetID(nullptr), "");
    EXPECT_EQ(manager.GetMachineRef("blue"), line.factory);
    EXPECT_EQ(manager.GetMachineRef("red"), nullptr);
    EXPECT_EQ(manager.GetConveyorMachineDropZoneTransform(CargoType::BLUE), &line.zone->transform());
    EXPECT_EQ(manager.GetConveyorMachineDropZoneTransform(CargoType::RED), nullptr);
    EXPECT_NE(manager.GetCargoMat(CargoType::BLUE), nullptr);
    // The fixture registers a material for blue alone, so another colour yields null rather than a
    // substitute.
    EXPECT_EQ(manager.GetCargoMat(CargoType::GREEN), nullptr);
    EXPECT_EQ(manager.GetCargoTypeFromFactory(*line.factory), CargoType::BLUE);
}

TEST_F(ConveyorMachineFactoryTest, UpgradePointOpensThePanelForTheLineAndLeavingClosesIt) {
    test::LineOptions options;
    options.levelId = 2;
    test::TestLine line = BuildLine(options);
    RecordingPrompt prompt;
    line.manager->conveyorBeltUpgradePrompt = &prompt;
    PlayerInsideTrigger* trigger;
    {
        // The line has already woken by now, so the trigger is assigned late; the frame run below
        // gives the factory the chance to subscribe before the events are raised.
        test::BuildBatch batch;
        trigger = GameObject::Create("UpgradePoint")->AddComponent<PlayerInsideTrigger>();
        line.factory->playerInsideTrigger = trigger;
    }
    Frames(1);
    // Raising the events by hand replaces a player walking in and out, so no collider or physics
    // step is needed.
    trigger->OnEnterTrigger.Raise();
    trigger->OnExitTrigger.Raise();
    EXPECT_EQ(prompt.calls, (std::vector<std::string>{"blue/2", "open", "close"}));

    // Without a panel, entering must log the problem instead of calling through the null pointer.
    line.manager->conveyorBeltUpgradePrompt = nullptr;
    LogCapture log;
    trigger->OnEnterTrigger.Raise();
    EXPECT_TRUE(log.Contains("ConveyorBeltUpgradePrompt missing !"));
}

}  // namespace
}  // namespace gy
